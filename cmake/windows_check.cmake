# The Windows code is tested in the Windows builds (scripts/test-windows.sh);
# a native build compiles it too when a MinGW cross compiler is at hand, so
# that a change that breaks it shows at once.
find_program(VORBIX_MINGW_CXX i686-w64-mingw32-g++)

# vorbix_add_windows_check(<target> <sources...>): compiles the sources (no
# link) with the MinGW compiler as part of the native build, warnings as
# errors. Does nothing in a Windows build or without the compiler.
function(vorbix_add_windows_check target)
  if(WIN32 OR NOT VORBIX_MINGW_CXX)
    return()
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows)
  file(MAKE_DIRECTORY ${folder})
  set(objects)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    get_filename_component(name ${source} NAME)
    set(object ${folder}/${name}.o)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${VORBIX_MINGW_CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror
              -I${PROJECT_SOURCE_DIR} -c ${path} -o ${object}
      DEPENDS ${path}
      IMPLICIT_DEPENDS CXX ${path}
      COMMENT "Compiling ${name} for Windows"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${objects})
endfunction()
