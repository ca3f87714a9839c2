# vorbix_add_layouts(<target> <ui files...>)
#
# Puts the stored layout of each .ui file into <target>'s program as an
# RCDATA resource named after the .ui's class in capitals ("TFORM1"), where
# the Win32 backend's BuildForm finds it. layout_gen.py turns the .ui into the
# layout's records at build time; a picture that the .ui names as ":/name" is
# taken from the .qrc files beside it. On a library the resources go to every
# program that links it: a resource in a static library would be left out.
function(vorbix_add_layouts target)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(generator ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layout_gen.py)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    set(scope PRIVATE)
  else()
    set(scope INTERFACE)
  endif()
  set(outputs)
  foreach(ui IN LISTS ARGN)
    get_filename_component(ui_path ${ui} ABSOLUTE)
    get_filename_component(stem ${ui} NAME_WE)
    get_filename_component(ui_dir ${ui_path} DIRECTORY)
    file(GLOB qrc_files ${ui_dir}/*.qrc)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/layouts/${target}/${stem})
    add_custom_command(
      OUTPUT ${out}.layout ${out}.rc
      COMMAND Python3::Interpreter ${generator} ${ui_path} ${out}
              --depfile ${out}.d
      DEPENDS ${ui_path} ${generator} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/menu_rules.inc
              ${qrc_files}
      DEPFILE ${out}.d
      COMMENT "Stored layout from ${ui}"
      VERBATIM)
    set_source_files_properties(${out}.rc PROPERTIES OBJECT_DEPENDS ${out}.layout)
    target_sources(${target} ${scope} ${out}.rc)
    list(APPEND outputs ${out}.layout ${out}.rc)
  endforeach()
  # Generated before anything that links the target is built.
  add_custom_target(${target}_layouts DEPENDS ${outputs})
  add_dependencies(${target} ${target}_layouts)
endfunction()
