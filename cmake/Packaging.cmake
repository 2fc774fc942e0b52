# What `cmake --install` puts where (GNU layout), the manual pages, and `make package`'s .deb.
# The game's data goes to DATADIR/cnyplay, which the installed executable finds relative to
# itself, so the whole prefix can move.
set(CNY_HOMEPAGE "https://brisvale.example/cnyplay" CACHE STRING "The game's web page")
set(CNY_SCREENSHOT_BASE "${CNY_HOMEPAGE}/screenshots" CACHE STRING
    "Where the store screenshots (docs/screenshots) are published")

# The .deb installs below /usr; the manual pages and the documents name the paths it installs.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CNY_PACKAGE_DATADIR "${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/cnyplay")
set(CNY_RELEASE_DATE "2026-12-24")
set(CNY_CONTACT "Brisvale <games@brisvale.example>")
set(CNY_PACKAGE_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/cnyplay")

install(TARGETS cnyplay boardgen RUNTIME DESTINATION ${CNY_INSTALL_GAMESDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/cnyplay"
        PATTERN "*.cpp" EXCLUDE)
# A stripped install (the package's) also drops the compiler's notes that stripping keeps.
find_program(CNY_OBJCOPY NAMES objcopy REQUIRED)
foreach(installed cnyplay boardgen)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CNY_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CNY_INSTALL_GAMESDIR}/${installed}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

install(FILES "${CMAKE_SOURCE_DIR}/packaging/${CNY_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The icon at every size desktops ask for (menus and panels small, software centres large), and
# drawn for any other.
set(CNY_ICONS "${CMAKE_SOURCE_DIR}/assets/Resources/Images/icons")
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES "${CNY_ICONS}/cnyplay_${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${CNY_APP_ID}.png")
endforeach()
install(FILES "${CNY_ICONS}/cnyplay.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${CNY_APP_ID}.svg")
configure_file("${CMAKE_SOURCE_DIR}/packaging/${CNY_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${CNY_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${CNY_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Files that Debian keeps compressed (manual pages, the changelog) are made as FILE.gz beside
# FILE, without a time stamp so that a rebuild makes the same bytes.
find_program(CNY_GZIP gzip REQUIRED)
function(cny_compressed file target)
  add_custom_command(OUTPUT "${file}.gz"
                     COMMAND ${CNY_GZIP} -9 -n -k -f "${file}"
                     DEPENDS "${file}"
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${file}.gz")
endfunction()

# The package's documents: the copyright, and a changelog whose entry is this version's.
execute_process(COMMAND date -u -R -d "${CNY_RELEASE_DATE}"
                OUTPUT_VARIABLE CNY_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in"
               "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
cny_compressed("${CMAKE_BINARY_DIR}/packaging/changelog" cnyplay_changelog)
install(FILES "${CMAKE_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${CNY_PACKAGE_DOCDIR}")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION "${CNY_PACKAGE_DOCDIR}")

# Manual pages made from each program's --help, naming the package's data folder, with the
# sections of packaging/PROGRAM.h2m.in added.
find_program(CNY_HELP2MAN help2man REQUIRED)
function(cny_manual_page program section description)
  set(page "${CMAKE_BINARY_DIR}/packaging/${program}.${section}")
  set(include "${CMAKE_BINARY_DIR}/packaging/${program}.h2m")
  configure_file("${CMAKE_SOURCE_DIR}/packaging/${program}.h2m.in" "${include}" @ONLY)
  add_custom_command(
    OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND} -E env CNY_ASSETS_DIR=${CNY_PACKAGE_DATADIR}
            ${CNY_HELP2MAN} --no-info --section=${section} "--name=${description}"
            --version-string=${PROJECT_VERSION} --include=${include} --output=${page}
            $<TARGET_FILE:${program}>
    DEPENDS ${program} "${include}"
    COMMENT "Manual page for ${program}"
    VERBATIM)
  cny_compressed("${page}" ${program}_manual_page)
  install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()
cny_manual_page(cnyplay 6 "word puzzles and quizzes on Chinese New Year songs")
cny_manual_page(boardgen 1 "lays out the word lists of CNY Play as puzzle boards")

# `make package`: a .deb whose dependencies are the libraries the programs link (found by
# dpkg-shlibdeps) and the fonts the game asks fontconfig for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cnyplay)
set(CPACK_PACKAGE_VENDOR "Brisvale")
set(CPACK_PACKAGE_CONTACT "${CNY_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Word puzzles and quizzes on Chinese New Year songs")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "A casual game on the songs and customs of Chinese New Year, in Traditional\n"
    "Chinese and English. Spell each level's words by dragging across touching\n"
    "letter tiles, in two categories of New Year songs (Mandarin and Cantonese) of\n"
    "30 levels each, with hints; or answer timed questions in three quizzes with\n"
    "lives, a shrinking bonus and high scores, alone or with up to four players\n"
    "taking turns, over a category wheel of six themes.\n"
    "\n"
    "The package also holds boardgen, the tool that lays out word lists as puzzle\n"
    "boards.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CNY_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-noto-cjk | fonts-wqy-microhei")
# Emoji in question texts are drawn in colour with it, left out without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
include(CPack)
