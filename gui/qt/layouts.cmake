# vorbix_add_layouts(<target> <ui files...>)
#
# Adds the layouts of the Qt Designer files to <target>: uic turns each into
# its setupUi(), and a generated source registers that under the .ui's class
# in capitals (tform1.ui, class TForm1: "TFORM1"), where Backend::BuildForm
# finds it. The registrations are static objects, which a static library
# would let the linker drop: they go into an object library whose objects
# every program that links <target> links itself.
function(vorbix_add_layouts target)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_layouts)
  set(sources)
  foreach(ui IN LISTS ARGN)
    get_filename_component(ui_file ${ui} ABSOLUTE)
    get_filename_component(stem ${ui_file} NAME_WE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ui_file})
    file(READ ${ui_file} content)
    if(NOT content MATCHES "<class>([A-Za-z_][A-Za-z0-9_]*)</class>")
      message(FATAL_ERROR "${ui_file} names no class")
    endif()
    set(UI_CLASS ${CMAKE_MATCH_1})
    string(TOUPPER ${UI_CLASS} LAYOUT)
    set(UI_STEM ${stem})
    set(UI_FILE ${ui})
    set(header ${out_dir}/ui_${stem}.h)
    add_custom_command(
      OUTPUT ${header}
      COMMAND Qt6::uic ${ui_file} -o ${header}
      DEPENDS ${ui_file} Qt6::uic
      COMMENT "uic ${ui}"
      VERBATIM)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layout_registration.cc.in ${out_dir}/layout_${stem}.cc @ONLY)
    list(APPEND sources ${out_dir}/layout_${stem}.cc ${header})
  endforeach()
  add_library(${target}_layouts OBJECT ${sources})
  target_include_directories(${target}_layouts PRIVATE ${out_dir})
  target_link_libraries(${target}_layouts PRIVATE vorbix_gui Qt6::Widgets)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_layouts>)
  else()
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_layouts>)
  endif()
endfunction()
