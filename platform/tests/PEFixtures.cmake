# 32-bit PE files made by the mingw-w64 cross compiler, for the tests of the PE reader, the resource
# editor, the version reader and the dependency scanner. Without the cross compiler the tests that need
# them skip with a message.
find_program(TESSALY_MINGW_GCC i686-w64-mingw32-gcc)
find_program(TESSALY_MINGW_WINDRES i686-w64-mingw32-windres)
find_program(TESSALY_MINGW_OBJDUMP i686-w64-mingw32-objdump)
find_program(TESSALY_WRESTOOL wrestool)

set(TESSALY_PE_FIXTURES "" CACHE INTERNAL "")
if(TESSALY_MINGW_GCC AND TESSALY_MINGW_WINDRES)
  set(src ${CMAKE_CURRENT_LIST_DIR}/pe)
  set(out ${CMAKE_BINARY_DIR}/pe-fixtures)
  file(MAKE_DIRECTORY ${out})
  set(fixtures "")

  foreach(rc sample replacement notranslation)
    add_custom_command(OUTPUT ${out}/${rc}.res.o
      COMMAND ${TESSALY_MINGW_WINDRES} --include-dir=${src} -i ${src}/${rc}.rc -O coff -o ${out}/${rc}.res.o
      DEPENDS ${src}/${rc}.rc ${src}/sample.manifest ${src}/replacement.manifest ${src}/red.ico ${src}/blue.ico
      WORKING_DIRECTORY ${src} VERBATIM)
  endforeach()

  # name, resource object (or "none"), link options
  set(images
    "sample-last|sample|-s -Wl,--disable-dynamicbase,--disable-reloc-section"
    "sample-reloc|sample|-s"
    "sample-debug|sample|-g"
    "sample-nores|none|-s"
    "replacement|replacement|-s"
    "notranslation|notranslation|-s")
  foreach(row ${images})
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 res)
    list(GET fields 2 opts)
    separate_arguments(opts UNIX_COMMAND "${opts}")
    set(inputs ${src}/sample.c)
    if(NOT res STREQUAL "none")
      list(APPEND inputs ${out}/${res}.res.o)
    endif()
    add_custom_command(OUTPUT ${out}/${name}.exe
      COMMAND ${TESSALY_MINGW_GCC} -mwindows ${opts} -o ${out}/${name}.exe ${inputs}
      DEPENDS ${inputs} VERBATIM)
    list(APPEND fixtures ${out}/${name}.exe)
  endforeach()

  add_custom_command(OUTPUT ${out}/depb.dll
    COMMAND ${TESSALY_MINGW_GCC} -shared -s -o ${out}/depb.dll ${src}/depb.c
    DEPENDS ${src}/depb.c VERBATIM)
  add_custom_command(OUTPUT ${out}/depa.dll
    COMMAND ${TESSALY_MINGW_GCC} -shared -s -o ${out}/depa.dll ${src}/depa.c ${out}/depb.dll
    DEPENDS ${src}/depa.c ${out}/depb.dll VERBATIM)
  add_custom_command(OUTPUT ${out}/scanme.exe
    COMMAND ${TESSALY_MINGW_GCC} -s -o ${out}/scanme.exe ${src}/scanme.c ${out}/depa.dll ${out}/depb.dll
    DEPENDS ${src}/scanme.c ${out}/depa.dll ${out}/depb.dll VERBATIM)
  list(APPEND fixtures ${out}/depb.dll ${out}/depa.dll ${out}/scanme.exe)

  # Libraries with and without the self-registration entry points (undecorated names).
  foreach(name selfreg plain)
    add_custom_command(OUTPUT ${out}/${name}.dll
      COMMAND ${TESSALY_MINGW_GCC} -shared -s -Wl,--kill-at -o ${out}/${name}.dll ${src}/${name}.c
      DEPENDS ${src}/${name}.c VERBATIM)
    list(APPEND fixtures ${out}/${name}.dll)
  endforeach()

  add_custom_target(tessaly_pe_fixtures DEPENDS ${fixtures})
  set(TESSALY_PE_FIXTURES ${out} CACHE INTERNAL "")
else()
  message(STATUS "i686-w64-mingw32-gcc not found: tests on mingw-built PE files will skip")
endif()

# tessaly_use_pe_fixtures(target): the test program finds the fixtures and the outside readers.
function(tessaly_use_pe_fixtures target)
  if(TARGET tessaly_pe_fixtures)
    add_dependencies(${target} tessaly_pe_fixtures)
  endif()
  target_compile_definitions(${target} PRIVATE
    TESSALY_PE_FIXTURES="${TESSALY_PE_FIXTURES}"
    TESSALY_PE_SOURCES="${CMAKE_SOURCE_DIR}/platform/tests/pe"
    TESSALY_WRESTOOL="${TESSALY_WRESTOOL}"
    TESSALY_MINGW_OBJDUMP="${TESSALY_MINGW_OBJDUMP}")
endfunction()
