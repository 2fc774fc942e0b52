# What `cmake --install` puts where (GNU layout), the manual pages, and `make package`'s .deb.
# The game's data goes to DATADIR/cnyplay, which the installed executable finds relative to
# itself, so the whole prefix can move.
set(CNY_APP_ID "com.brisvale.cnyplay")
set(CNY_HOMEPAGE "https://brisvale.example/cnyplay" CACHE STRING "The game's web page")
set(CNY_SCREENSHOT_BASE "${CNY_HOMEPAGE}/screenshots" CACHE STRING
    "Where the store screenshots (docs/screenshots) are published")

install(TARGETS cnyplay boardgen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/cnyplay"
        PATTERN "*.cpp" EXCLUDE)

install(FILES "${CMAKE_SOURCE_DIR}/packaging/${CNY_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 48 128 256 512)
  install(FILES "${CMAKE_SOURCE_DIR}/assets/Resources/Images/icons/cnyplay_${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${CNY_APP_ID}.png")
endforeach()
configure_file("${CMAKE_SOURCE_DIR}/packaging/${CNY_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${CNY_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${CNY_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Manual pages made from each program's --help, naming the installed data folder.
find_program(CNY_HELP2MAN help2man REQUIRED)
function(cny_manual_page program section description)
  set(page "${CMAKE_BINARY_DIR}/packaging/${program}.${section}")
  add_custom_command(
    OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND} -E env CNY_ASSETS_DIR=${CMAKE_INSTALL_FULL_DATADIR}/cnyplay
            ${CNY_HELP2MAN} --no-info --section=${section} "--name=${description}"
            --version-string=${PROJECT_VERSION} --output=${page} $<TARGET_FILE:${program}>
    DEPENDS ${program}
    COMMENT "Manual page for ${program}"
    VERBATIM)
  add_custom_target(${program}_manual_page ALL DEPENDS "${page}")
  install(FILES "${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()
cny_manual_page(cnyplay 6 "word puzzles and quizzes on Chinese New Year songs")
cny_manual_page(boardgen 1 "lays out the word lists of CNY Play as puzzle boards")

# `make package`: a .deb whose dependencies are the libraries the programs link (found by
# dpkg-shlibdeps) and the fonts the game asks fontconfig for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cnyplay)
set(CPACK_PACKAGE_VENDOR "Brisvale")
set(CPACK_PACKAGE_CONTACT "Brisvale <games@brisvale.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Word puzzles and quizzes on Chinese New Year songs")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CNY_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-noto-cjk | fonts-wqy-microhei")
include(CPack)
