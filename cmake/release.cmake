# The release that this source tree makes. Its version is the project's
# version (project() in the top CMakeLists.txt); its date is the date of the
# first entry of cmake/changelog.in, the package's changelog, whose version
# is filled in from the project's. The manual pages and the AppStream
# metadata take both from here, so that a release is made by raising the
# project's version and writing its changelog entry, and by nothing else.
#
# Sets VORBIX_CHANGELOG_SOURCE, and on Unix VORBIX_RELEASE_DATE (YYYY-MM-DD)
# and VORBIX_RELEASE_TIMESTAMP (seconds since 1970, for SOURCE_DATE_EPOCH).
set(VORBIX_CHANGELOG_SOURCE ${CMAKE_CURRENT_LIST_DIR}/changelog.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VORBIX_CHANGELOG_SOURCE})

if(UNIX)
  # The closing line of the first entry:
  #  " -- The Vorbix team <vorbix@vx.example.org>  Tue, 15 Dec 2026 12:00:00 +0000"
  file(STRINGS ${VORBIX_CHANGELOG_SOURCE} vorbix_trailers REGEX "^ -- ")
  list(GET vorbix_trailers 0 vorbix_trailer)
  string(REGEX REPLACE "^ -- .*>  " "" vorbix_release_time "${vorbix_trailer}")
  foreach(format %F %s)
    execute_process(COMMAND date -u -d "${vorbix_release_time}" +${format}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR vorbix_release_time STREQUAL vorbix_trailer)
      message(FATAL_ERROR "${VORBIX_CHANGELOG_SOURCE}: the first entry's closing line "
                          "holds no date: ${vorbix_trailer}")
    endif()
    list(APPEND vorbix_release_values ${value})
  endforeach()
  list(GET vorbix_release_values 0 VORBIX_RELEASE_DATE)
  list(GET vorbix_release_values 1 VORBIX_RELEASE_TIMESTAMP)
endif()
