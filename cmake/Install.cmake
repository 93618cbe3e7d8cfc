# What `cmake --install` puts on a desktop besides the program (app/ installs
# that): the menu entry, the icons, the software-centre description and the
# credits of the fonts and pictures built into the program; and a Debian
# package of it all.
# The desktop files go by the application id, which main() gives Qt as well.
set(HAVLO_APP_ID io.github.havlo.Havlo)

set(havlo_desktop_file "${PROJECT_SOURCE_DIR}/data/${HAVLO_APP_ID}.desktop")
set(havlo_metainfo_file "${PROJECT_SOURCE_DIR}/data/${HAVLO_APP_ID}.metainfo.xml")

install(FILES "${havlo_desktop_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${havlo_metainfo_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The whole tree, whichever sizes it holds: each size is one file in its place.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/pictures/icons/hicolor/"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor" FILES_MATCHING PATTERN "${HAVLO_APP_ID}.png" PATTERN "${HAVLO_APP_ID}.svg")
# The fonts and pictures are inside the program; their licences ask for their
# notices to go with it.
install(FILES "${PROJECT_SOURCE_DIR}/assets/fonts/Klaudia.copyright"
              "${PROJECT_SOURCE_DIR}/assets/fonts/LiberationSans.copyright"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}/fonts")
install(FILES "${PROJECT_SOURCE_DIR}/assets/pictures/CREDITS.md"
              "${PROJECT_SOURCE_DIR}/assets/pictures/LICENSE.LGPL-3"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}/pictures")
# The LGPL of the map data rests on the GPL, the game's own licence.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}/pictures" RENAME LICENSE.GPL-3)

# What Debian asks of every package, kept for any install: the copyright of
# each part in Debian's machine-readable form, the change log and the manual
# page, the last two compressed as Debian compresses them (-n: no time stamp).
set(havlo_debian_dir "${PROJECT_SOURCE_DIR}/data/debian")
set(havlo_changelog_gz "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
set(havlo_manual_gz "${CMAKE_CURRENT_BINARY_DIR}/havlo.6.gz")
add_custom_command(OUTPUT "${havlo_changelog_gz}"
                   COMMAND gzip -9nc "${havlo_debian_dir}/changelog" > "${havlo_changelog_gz}"
                   DEPENDS "${havlo_debian_dir}/changelog" VERBATIM)
add_custom_command(OUTPUT "${havlo_manual_gz}"
                   COMMAND gzip -9nc "${havlo_debian_dir}/havlo.6" > "${havlo_manual_gz}"
                   DEPENDS "${havlo_debian_dir}/havlo.6" VERBATIM)
add_custom_target(havlo_docs ALL DEPENDS "${havlo_changelog_gz}" "${havlo_manual_gz}")
install(FILES "${havlo_debian_dir}/copyright" "${havlo_changelog_gz}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${havlo_manual_gz}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# Lintian's notes on the package go in the package alone (the component
# that a plain `cmake --install` leaves out, and cpack takes in below).
install(FILES "${havlo_debian_dir}/havlo.lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME havlo COMPONENT debian EXCLUDE_FROM_ALL)

if(BUILD_TESTING)
  add_test(NAME data.desktop-validate COMMAND desktop-file-validate "${havlo_desktop_file}")
  add_test(NAME data.metainfo-validate COMMAND appstreamcli validate --no-net "${havlo_metainfo_file}")
  # Installs into a folder of the build tree and checks what landed there.
  add_test(NAME data.install
           COMMAND "${CMAKE_COMMAND}" -D "BUILD_DIR=${PROJECT_BINARY_DIR}"
                   -D "PREFIX=${PROJECT_BINARY_DIR}/install-check" -D "APP_ID=${HAVLO_APP_ID}"
                   -D "BINDIR=${CMAKE_INSTALL_BINDIR}" -D "DATADIR=${CMAKE_INSTALL_DATADIR}"
                   -D "DOCDIR=${CMAKE_INSTALL_DOCDIR}"
                   -P "${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake")
  # Makes the package from this build, as `make package` does from a release build.
  add_test(NAME data.deb
           COMMAND "${CMAKE_COMMAND}" -D "BUILD_DIR=${PROJECT_BINARY_DIR}" -D "OUT=${PROJECT_BINARY_DIR}/deb-check"
                   -D "VERSION=${PROJECT_VERSION}" -D "APP_ID=${HAVLO_APP_ID}"
                   -P "${CMAKE_CURRENT_LIST_DIR}/CheckPackage.cmake")
  # Both install from this build tree and write its install manifest.
  set_tests_properties(data.install data.deb PROPERTIES RESOURCE_LOCK havlo-install)
  set_tests_properties(data.desktop-validate data.metainfo-validate data.install data.deb PROPERTIES LABELS data)
endif()

# The Debian package: `cpack` in the build folder makes havlo_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME havlo)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "HAVLO developers")
set(CPACK_PACKAGE_CONTACT "HAVLO developers <havlo@users.noreply.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "farm game set in a North Atlantic settlement in the year 1050")
# Debian shows the description on 80-column terminals: no line longer.
set(CPACK_PACKAGE_DESCRIPTION
    "HAVLO puts the player on a farm in a medieval North Atlantic settlement in the
year 1050. The player sets the thirteen key variables of its farm model,
chooses a household rank (Bishop, Chief, Bondi or Poor), looks at its stock,
land and community, and carries the bishop's household on from year to year.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/havlo/havlo")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the program links, the Qt 6 runtime among them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform for a Wayland-only session, and Qt's own words (a message
# box's button, a text box's menu) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Files and folders owned by root, as Debian's tools expect of a package.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# One package of the plain install and the package's own files.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
