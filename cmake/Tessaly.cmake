# Shared helpers for the subsystem folders.

# The program data folder of a build tree; an installed program finds share/tessaly beside bin/.
set(TESSALY_SOURCE_DATA_DIR "${CMAKE_SOURCE_DIR}/data")

# tessaly_module_beside(target module file): the module target's file copied into the program's folder
# under the name the program opens, once per folder however many programs share it.
function(tessaly_module_beside target module file)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  file(RELATIVE_PATH folder ${CMAKE_BINARY_DIR} ${dir})
  string(MAKE_C_IDENTIFIER "${module}_in_${folder}" copy)
  if(NOT TARGET ${copy})
    add_custom_command(OUTPUT ${dir}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${module}> ${dir}/${file}
      DEPENDS ${module})
    add_custom_target(${copy} DEPENDS ${dir}/${file})
  endif()
  add_dependencies(${target} ${copy})
endfunction()

# tessaly_image_module_beside_every_program(): once every folder is read, the imaging kit's module in the
# folder of each program of the tree; most programs reach the kit through the libraries they link.
function(tessaly_image_module_beside_every_program)
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        tessaly_module_beside(${target} tessaly_magick ${TESSALY_IMAGE_MODULE_FILE})
      endif()
    endforeach()
  endwhile()
endfunction()

# tessaly_library(name [FOLDER dir] SOURCES ... LIBS ...): one static library of a folder and layer. FOLDER
# (relative to the source root; the current folder by default) is where its sources live: the layer test
# checks the library's links against that folder's row of the layer table.
function(tessaly_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -Werror=return-type)
  target_compile_definitions(${name} PRIVATE TESSALY_SOURCE_DATA_DIR="${TESSALY_SOURCE_DATA_DIR}")
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  if(NOT ARG_FOLDER)
    file(RELATIVE_PATH ARG_FOLDER ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY TESSALY_LIBRARIES ${name})
  set_property(TARGET ${name} PROPERTY TESSALY_FOLDER ${ARG_FOLDER})
endfunction()

# tessaly_folder_library(name dir LIBS ...): the library of one sub-folder's sources.
function(tessaly_folder_library name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  tessaly_sources(sources ${dir})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  tessaly_library(${name} FOLDER ${folder} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()

# tessaly_write_library_links(): once every folder is read, writes each library's folder and the targets
# it links (one line: name folder links...) for the layer test.
function(tessaly_write_library_links file)
  get_property(libraries GLOBAL PROPERTY TESSALY_LIBRARIES)
  set(text "")
  foreach(name ${libraries})
    get_target_property(folder ${name} TESSALY_FOLDER)
    get_target_property(links ${name} LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    list(JOIN links " " links)
    string(APPEND text "${name} ${folder} ${links}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# tessaly_sources(var dir...): the .cpp files of the given folders (relative to the current one).
function(tessaly_sources var)
  set(found "")
  foreach(dir ${ARGN})
    file(GLOB part CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND found ${part})
  endforeach()
  list(SORT found)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# The tests of an Asan build. The system libraries' own leaks at exit are known; ours still fail the test.
# Undefined behaviour halts with its stack. Each property holds one value: a list's separators would be
# lost on the way to the discovered tests.
set(TESSALY_LEAK_OPTIONS "")
set(TESSALY_UNDEFINED_OPTIONS "")
set(TESSALY_SANITIZER_TEST_PROPERTIES "")
if(CMAKE_BUILD_TYPE STREQUAL "Asan")
  set(TESSALY_LEAK_OPTIONS "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/sanitizers/lsan.supp")
  set(TESSALY_UNDEFINED_OPTIONS "UBSAN_OPTIONS=set:halt_on_error=1:print_stacktrace=1")
  set(TESSALY_SANITIZER_TEST_PROPERTIES ENVIRONMENT ${TESSALY_LEAK_OPTIONS} ENVIRONMENT_MODIFICATION
                                        ${TESSALY_UNDEFINED_OPTIONS})
endif()

# tessaly_test(name LABEL unit|gui|e2e [SERIAL] SOURCES ... LIBS ...): one GoogleTest program of a folder.
# unit and e2e tests are discovered one by one; a gui program runs whole under its own xvfb-run. SERIAL
# runs each of the program's tests alone, never beside another test.
function(tessaly_test name)
  cmake_parse_arguments(ARG "SERIAL" "LABEL" "SOURCES;LIBS" ${ARGN})
  set(serial "")
  if(ARG_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(ARG_LABEL STREQUAL "gui")
    # wx must start before the first test: the gui programs bring their own main.
    target_sources(${name} PRIVATE ${TESSALY_WX_TEST_MAIN})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} platform_ui_wx GTest::gtest GTest::gmock)
    tessaly_web_view_beside(${name})
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    TESSALY_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    TESSALY_SOURCE_DATA_DIR="${TESSALY_SOURCE_DATA_DIR}"
    TESSALY_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(ARG_LABEL STREQUAL "gui")
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS gui ${TESSALY_SANITIZER_TEST_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${ARG_LABEL} ${serial} ${TESSALY_SANITIZER_TEST_PROPERTIES}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# tessaly_test_reads_setups(target): a test program that builds setups and reads them back with
# setup-inspect. The tool and the runtime stand-ins are made in tools/, after the folders that use them,
# so the program waits for them once every folder is read.
function(tessaly_test_reads_setups target)
  target_compile_definitions(${target} PRIVATE TESSALY_SETUP_INSPECT="$<TARGET_FILE:setup-inspect>")
  # The deferred call reads its arguments when it runs: the target's name is written into it now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL tessaly_depend_on_setup_tools [[${target}]])")
endfunction()

function(tessaly_depend_on_setup_tools target)
  add_dependencies(${target} setup-inspect)
  if(TARGET runtime_stub)
    add_dependencies(${target} runtime_stub)
  endif()
endfunction()

# tessaly_ui_library(name LIBS ... [TEST_LIBS ...]): a folder's windows (ui/*.cpp) as one library, with
# their gui tests (ui/tests/*.cpp) as one program under Xvfb; TEST_LIBS are what the tests alone need.
# Nothing without TESSALY_GUI or before the first window.
function(tessaly_ui_library name)
  if(NOT TESSALY_GUI)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS;TEST_LIBS" ${ARGN})
  tessaly_sources(ui_sources ui)
  if(NOT ui_sources)
    return()
  endif()
  # A folder's windows may come before a neighbour's: a ui library not made yet is left out, not taken
  # for a system library.
  set(libs "")
  foreach(lib ${ARG_LIBS})
    if(lib MATCHES "_ui$")
      list(APPEND libs "$<TARGET_NAME_IF_EXISTS:${lib}>")
    else()
      list(APPEND libs ${lib})
    endif()
  endforeach()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/ui)
  tessaly_library(${name} FOLDER ${folder} SOURCES ${ui_sources} LIBS ${libs} platform_ui_wx)
  tessaly_sources(ui_test_sources ui/tests)
  if(ui_test_sources)
    tessaly_test(${name}_tests LABEL gui SOURCES ${ui_test_sources} LIBS ${name} ${ARG_TEST_LIBS} wx_test_support)
  endif()
endfunction()

# tessaly_journeys(): every journeys/*.py of the folder, each a user's journey through the real program
# (tools/journey/) on a display, session bus and accessibility bus of its own.
function(tessaly_journeys)
  if(NOT TESSALY_GUI)
    return()
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/journeys/*.py)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME journey_${name} COMMAND /usr/bin/python3 ${script})
    set(environment PYTHONPATH=${CMAKE_SOURCE_DIR}/tools/journey TESSALY_BUILD_DIR=${CMAKE_BINARY_DIR}
                    TESSALY_SOURCE_DIR=${CMAKE_SOURCE_DIR} ${TESSALY_LEAK_OPTIONS})
    set_tests_properties(journey_${name} PROPERTIES LABELS journey TIMEOUT 600 PROCESSORS 2
      ENVIRONMENT "${environment}")
    if(TESSALY_UNDEFINED_OPTIONS)
      set_tests_properties(journey_${name} PROPERTIES ENVIRONMENT_MODIFICATION ${TESSALY_UNDEFINED_OPTIONS})
    endif()
  endforeach()
endfunction()
