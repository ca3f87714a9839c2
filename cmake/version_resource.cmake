# Version information for the Windows programs, from the project's version:
# the one place a release raises it (project() in the top CMakeLists.txt).
#
# VORBIX_VERSION_QUAD is the version as Windows writes it, four numbers
# (0.1.0 is 0.1.0.0): the manifest's assembly identity takes it.
set(VORBIX_PUBLISHER "The Vorbix team")
set(VORBIX_COPYRIGHT "Copyright (C) 2026 The Vorbix team. GPL-3.0-or-later.")
set(vorbix_version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND vorbix_version_parts 0)
  else()
    list(APPEND vorbix_version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN vorbix_version_parts "." VORBIX_VERSION_QUAD)
list(JOIN vorbix_version_parts "," VORBIX_VERSION_COMMAS)

set(VORBIX_VERSION_RC_TEMPLATE ${PROJECT_SOURCE_DIR}/resources/version.rc.in)

# vorbix_add_version_resource(<program> <description>): on Windows, gives the
# program a VERSIONINFO resource with the project's version, the product name,
# the description (what the program is, as Task Manager lists it) and its
# file name. Elsewhere it does nothing.
function(vorbix_add_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  enable_language(RC)
  set(VORBIX_FILE_DESCRIPTION "${description}")
  set(VORBIX_INTERNAL_NAME "${target}")
  set(VORBIX_ORIGINAL_FILENAME "${target}.exe")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${VORBIX_VERSION_RC_TEMPLATE} ${script} @ONLY)
  target_sources(${target} PRIVATE ${script})
endfunction()
