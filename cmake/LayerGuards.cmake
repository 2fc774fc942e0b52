# The game's own layers, held by the build as the backend headers are: each library may include
# its own folder and the folders below it, nothing beside or above it.
#
#   platform  <-  platform/widgets  <-  common  <-  boards, tween  <-  puzzle, quiz,
#   quiz_components, shell  <-  ui  <-  app
#
# Backends (platform/backend/) sit beside the game on top of platform and widgets; only app/ (the
# composition root, unguarded) may include their headers. boardgen (tools/) stands on boards.
#
# As with the backend guards, each guarded library gets, first on its include path, a folder in
# which every header it may not include is a one-line #error that says what the library may
# include instead. The headers are listed when CMake configures, and listed again when a folder
# gains or loses one.

set(CNY_LAYER_GUARDS_DIR "${CMAKE_BINARY_DIR}/layer_guards")

# Every folder of a layer, as its headers are included ("puzzle/game_manager.h").
set(CNY_LAYER_FOLDERS platform platform/widgets platform/backend common boards tween puzzle quiz
                      quiz_components shell ui app)

# What each layer may include besides itself.
set(CNY_LAYER_BELOW_platform "")
set(CNY_LAYER_BELOW_platform/widgets platform)
set(CNY_LAYER_BELOW_platform/backend platform platform/widgets)
set(CNY_LAYER_BELOW_common platform platform/widgets)
set(CNY_LAYER_BELOW_boards platform platform/widgets common)
set(CNY_LAYER_BELOW_tween platform platform/widgets common)
foreach(sibling puzzle quiz quiz_components shell)
  set(CNY_LAYER_BELOW_${sibling} platform platform/widgets common boards tween)
endforeach()
set(CNY_LAYER_BELOW_ui platform platform/widgets common boards tween puzzle quiz quiz_components
                       shell)
set(CNY_LAYER_BELOW_tools platform platform/widgets common boards)

# The layer of a library whose sources are in `source_dir`: its folder below src/ (backends
# share one), "tools" for tools/, none for app/ and everything else.
function(cny_layer_of source_dir out)
  file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${source_dir}")
  if(relative MATCHES "^src/platform/backend(/|$)")
    set(layer platform/backend)
  elseif(relative MATCHES "^src/(.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "app")
    set(layer "${CMAKE_MATCH_1}")
  elseif(relative MATCHES "^tools/")
    set(layer tools)
  else()
    set(layer "")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The headers of one layer's folder and its subfolders, as they are included; platform's own
# subfolders are layers of their own.
function(cny_layer_headers folder out)
  if(folder STREQUAL "platform")
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/src"
         "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
  else()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/src"
         "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# cny_guard_layer(TARGET LAYER): TARGET may include only LAYER's own folder and those below it.
function(cny_guard_layer target layer)
  if(NOT DEFINED CNY_LAYER_BELOW_${layer})
    message(FATAL_ERROR "${target}: no layer \"${layer}\" in cmake/LayerGuards.cmake")
  endif()
  set(allowed ${layer} ${CNY_LAYER_BELOW_${layer}})
  string(MAKE_C_IDENTIFIER "${layer}" guard_name)
  set(guard_dir "${CNY_LAYER_GUARDS_DIR}/${guard_name}")
  get_property(written GLOBAL PROPERTY CNY_LAYER_GUARDS_WRITTEN)
  if(NOT guard_name IN_LIST written)
    list(JOIN CNY_LAYER_BELOW_${layer} ", " below)
    if(below STREQUAL "")
      set(below "nothing else")
    endif()
    foreach(folder ${CNY_LAYER_FOLDERS})
      if(NOT folder IN_LIST allowed)
        cny_layer_headers(${folder} headers)
        foreach(header ${headers})
          file(CONFIGURE OUTPUT "${guard_dir}/${header}"
               CONTENT "#error \"<${header}> is not for ${layer}/: it may include ${below}\"\n"
               @ONLY)
        endforeach()
      endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY CNY_LAYER_GUARDS_WRITTEN ${guard_name})
  endif()
  target_include_directories(${target} BEFORE PRIVATE "${guard_dir}")
endfunction()
