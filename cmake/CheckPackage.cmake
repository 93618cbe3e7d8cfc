# Makes the Debian package of the build BUILD_DIR into OUT and checks what a
# machine installing it would get: the name and version, the menu section,
# the Qt 6 runtime as dependencies, the files of a desktop install and the
# package's own lintian overrides.
#   cmake -D BUILD_DIR=… -D OUT=… -D VERSION=… -D APP_ID=… -P CheckPackage.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND cpack -G DEB -B "${OUT}" --config "${BUILD_DIR}/CPackConfig.cmake"
                WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB debs "${OUT}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages: ${debs}")
endif()
get_filename_component(name "${debs}" NAME)
if(NOT name MATCHES "^havlo_${VERSION}_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "the package is named ${name}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/CheckFailures.cmake")

macro(field key expected)
  execute_process(COMMAND dpkg-deb -f "${debs}" ${key} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value MATCHES "${expected}")
    fail("${key} is '${value}', not matching '${expected}'")
  endif()
endmacro()
field(Package "^havlo$")
field(Version "^${VERSION}$")
field(Section "^games$")
field(Maintainer "^[^<]+ <[^>]+@[^>]+>$")
field(Description "thirteen key variables")
# Debian 13 renamed the libraries' packages for its 64-bit time (…t64).
foreach(library libqt6core6 libqt6gui6 libqt6widgets6)
  field(Depends "(^|, )${library}(t64)? ")
endforeach()
field(Recommends "(^|, )qt6-wayland($|[ ,])")

execute_process(COMMAND dpkg-deb -c "${debs}" OUTPUT_VARIABLE contents)
foreach(path bin/havlo share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/scalable/apps/${APP_ID}.svg
             share/doc/havlo/copyright share/doc/havlo/changelog.gz share/man/man6/havlo.6.gz
             share/lintian/overrides/havlo)
  if(NOT contents MATCHES " \\./usr/${path}\n")
    fail("no /usr/${path} in the package")
  endif()
endforeach()

# The installed program finds Qt where the system keeps it: a library search
# path of its own would let files beside it stand in for the system's.
set(unpacked "${OUT}/unpacked")
execute_process(COMMAND dpkg-deb -x "${debs}" "${unpacked}" RESULT_VARIABLE result)
execute_process(COMMAND readelf -d "${unpacked}/usr/bin/havlo" OUTPUT_VARIABLE dynamic RESULT_VARIABLE readelf_result)
if(NOT result EQUAL 0 OR NOT readelf_result EQUAL 0)
  fail("cannot read the dynamic section of /usr/bin/havlo")
elseif(dynamic MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
  fail("/usr/bin/havlo keeps ${CMAKE_MATCH_0}")
endif()

report_failures("${name} is not as it should be")
message(STATUS "${name} is complete")
