# Project-wide helpers: library targets, generated assets and Qt tests.

set(TV_LIBS_DIR ${CMAKE_SOURCE_DIR}/libs/cpp)
set(TV_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# Sanitizer build: only targets that tests marked SANITIZE pull in are built.
if(TV_BUILD_TESTS AND NOT TARGET tv_sanitize_tests)
  add_custom_target(tv_sanitize_tests)
endif()

# Libraries are shared in builds with tests: each of the ~130 test programs
# then links a few small references instead of a copy of every library and
# its picture bundles, which makes linking cheap and the build folder small.
# The program itself, the benchmarks and the fuzzers link them statically.
if(TV_SHARED_LIBS)
  set(TV_LIBRARY_TYPE SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # A library may be linked only for the pictures it registers when it is
  # loaded, which no symbol reference shows the linker: keep every one.
  add_link_options(LINKER:--no-as-needed)
else()
  set(TV_LIBRARY_TYPE STATIC)
endif()

# gold links the test programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold TV_HAVE_GOLD)
if(TV_HAVE_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

# tv_skip_moc_pch(target)
# A target's moc collection is often empty (tests include their own .moc)
# and never needs the precompiled header, which costs more to load than
# the file takes to compile.
function(tv_skip_moc_pch target)
  get_target_property(dir ${target} BINARY_DIR)
  set_source_files_properties(${dir}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# tv_add_library(name SOURCES ... [LIBS ...])
# A library whose headers are included as "<folder>/<Header>.h".
function(tv_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} ${TV_LIBRARY_TYPE} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${TV_LIBS_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# tv_add_resource_objects(target objects_target)
# Compiled resource bundles are registered by static initialisers that no
# code refers to. A shared library carries them itself; a static library
# hands them on to every executable that links it, as INTERFACE sources, so
# that the static linker never drops them and no Q_INIT_RESOURCE is needed.
function(tv_add_resource_objects target objects)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${objects}>)
  else()
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${objects}>)
  endif()
  add_dependencies(${target} ${objects})
endfunction()

# tv_add_assets(target GROUP group)
# Runs the asset generator for one group at build time and compiles the
# resulting resource bundle into the target (see tv_add_resource_objects).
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
  tv_add_resource_objects(${target} ${target}_assets)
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
  target_precompile_headers(${name} REUSE_FROM tv_test_pch)
  tv_skip_moc_pch(${name})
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
