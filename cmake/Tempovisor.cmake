# Project-wide helpers: library targets, generated assets and Qt tests.

set(TV_LIBS_DIR ${CMAKE_SOURCE_DIR}/libs/cpp)
set(TV_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# Sanitizer build: only targets that tests marked SANITIZE pull in are built.
if(TV_BUILD_TESTS AND NOT TARGET tv_sanitize_tests)
  add_custom_target(tv_sanitize_tests)
endif()

# tv_add_library(name SOURCES ... [LIBS ...])
# A static library whose headers are included as "<folder>/<Header>.h".
function(tv_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${TV_LIBS_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# tv_add_assets(target GROUP group)
# Runs the asset generator for one group at build time and compiles the
# resulting resource bundle into every executable that links the target.
# The bundle is an object library handed on through INTERFACE sources, so it
# is never dropped by the static linker and needs no Q_INIT_RESOURCE call.
function(tv_add_assets target)
  cmake_parse_arguments(A "" "GROUP" "" ${ARGN})
  set(out ${TV_ASSET_DIR}/${A_GROUP})
  set(qrc ${out}/${A_GROUP}.qrc)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${A_GROUP}_assets.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND assetgen --group ${A_GROUP} --out ${out}
    COMMAND Qt5::rcc --name ${A_GROUP}_assets ${qrc} -o ${cpp}
    DEPENDS assetgen
    COMMENT "Generating ${A_GROUP} assets"
    VERBATIM)
  add_library(${target}_assets OBJECT ${cpp})
  target_link_libraries(${target}_assets PRIVATE Qt5::Core)
  target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_assets>)
  add_dependencies(${target} ${target}_assets)
endfunction()

# tv_add_qtest(name SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [SANITIZE]
#              [SMALL_SCREEN] [XVFB])
# A Qt Test executable run headless by CTest. Tests marked SANITIZE are the
# ones the sanitizer build compiles and runs (parsers and non-GUI code).
# SMALL_SCREEN runs the same executable a second time as "<name>_small" on
# a virtual X screen of 800 x 479 pixels, where the small-screen layouts
# apply. XVFB runs the test itself on a virtual X screen of 1280 x 1024
# pixels instead of the offscreen platform, for tests that need a real
# window system (keyboard and mouse grabs, window activation).
function(tv_add_qtest name)
  cmake_parse_arguments(A "SANITIZE;SMALL_SCREEN;XVFB" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT TV_BUILD_TESTS)
    return()
  endif()
  if(TV_SANITIZE AND NOT A_SANITIZE)
    return()
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE tvtestsupport Qt5::Test ${A_LIBS})
  if(A_XVFB)
    add_test(NAME ${name}
      COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};TV_SOURCE_DIR=${CMAKE_SOURCE_DIR};TEMPOVISOR_SERVICE_BASE=http://127.0.0.1:1"
    LABELS "${A_LABELS}")
  if(A_SMALL_SCREEN)
    add_test(NAME ${name}_small
      COMMAND xvfb-run -a -s "-screen 0 800x479x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_small PROPERTIES
      TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;TV_SOURCE_DIR=${CMAKE_SOURCE_DIR};TV_SMALL_SCREEN=1"
      LABELS "${A_LABELS}")
  endif()
  if(TV_SANITIZE)
    add_dependencies(tv_sanitize_tests ${name})
  endif()
endfunction()
