# Shared build settings for the suite's libraries, programs and tests.

# Desktop entries, icons and metadata are named under this reverse domain
# (the asset maker names the icons it draws with it too).
set(SUITE_DESKTOP_DOMAIN "io.github.fennowick")
set(SUITE_ORGANIZATION_DOMAIN "fennowick.github.io")

function(suite_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(SUITE_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT)
endfunction()

# suite_add_core(<target> <sources>...)
# A program's rules, or the platform layer under them, as a static library
# that needs no window: it links Qt Core (one that works with colours or
# pictures adds Qt Gui) and never Qt Widgets, which a test checks in the
# built archives (tests/core).
function(suite_add_core target)
  add_library(${target} STATIC ${ARGN})
  target_link_libraries(${target} PUBLIC Qt6::Core)
  suite_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY SUITE_CORE_LIBRARIES ${target})
endfunction()

# suite_add_program(<target> OUTPUT_NAME <file name> LIBRARY <lib> SOURCES ...)
# Builds a program into the suite folder under its user-visible file name.
function(suite_add_program target)
  cmake_parse_arguments(P "" "OUTPUT_NAME;LIBRARY" "SOURCES" ${ARGN})
  qt_add_executable(${target} WIN32 ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBRARY})
  suite_warnings(${target})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${P_OUTPUT_NAME}"
    RUNTIME_OUTPUT_DIRECTORY "${SUITE_DIR}")
  add_dependencies(${target} suite_data)
endfunction()

# suite_add_test(<name> SOURCES ... LIBRARIES ...)
# A Qt Test executable run by CTest on the offscreen platform, with its own
# settings and data folders and SDL's silent disk audio driver so no test
# touches the user's files or speakers.
function(suite_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBRARIES})
  # Tests share small helpers under tests/common.
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  suite_warnings(${name})
  target_compile_definitions(${name} PRIVATE
    SUITE_DIR="${SUITE_DIR}"
    TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=disk;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${name}")
endfunction()

# suite_version(<target> <PREFIX> <major.minor.revision>)
# Hands a version to the code of the target and of everything that links it,
# as PREFIX_VERSION ("3.0.7") and PREFIX_VERSION_MAJOR, _MINOR and _REVISION.
function(suite_version target prefix version)
  string(REPLACE "." ";" parts "${version}")
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 revision)
  target_compile_definitions(${target} PUBLIC
    ${prefix}_VERSION="${version}"
    ${prefix}_VERSION_MAJOR=${major} ${prefix}_VERSION_MINOR=${minor} ${prefix}_VERSION_REVISION=${revision})
endfunction()

# suite_scaled_assets(<var> <folder> <file>...)
# The files named, each followed by its larger versions that lie next to it
# (name@2x.ext, name@3x.ext, name@4x.ext: made by tools/makeassets for
# screens scaled above 100 %), as full paths for qt_add_resources.
function(suite_scaled_assets out folder)
  set(files)
  foreach(name ${ARGN})
    list(APPEND files "${folder}/${name}")
    get_filename_component(base "${name}" NAME_WLE)
    get_filename_component(ext "${name}" LAST_EXT)
    foreach(scale 2 3 4)
      if(EXISTS "${folder}/${base}@${scale}x${ext}")
        list(APPEND files "${folder}/${base}@${scale}x${ext}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
