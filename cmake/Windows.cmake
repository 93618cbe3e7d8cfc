# The Windows build (cmake/windows-x86_64.cmake): the program's icon and
# version in its file, the tests run under Wine, and one folder that the zip
# and the installer hold as it is: the program, the DLLs it loads, Qt's
# windows platform and style, and every licence notice.
set(CMAKE_INSTALL_BINDIR .)
# Test programs are discovered when the tests run, under Wine, not as they build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
set(HAVLO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "The Wine prefix the tests run in")
file(GLOB mingw_runtime LIST_DIRECTORIES true /usr/lib/gcc/x86_64-w64-mingw32/*-posix)
list(GET mingw_runtime 0 mingw_runtime)
set(havlo_runtime_dlls ${mingw_runtime}/libstdc++-6.dll ${mingw_runtime}/libgcc_s_seh-1.dll
                       /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
configure_file(${PROJECT_SOURCE_DIR}/tools/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# The icon of the program file, which Explorer and the Start menu show.
set(havlo_icons ${PROJECT_SOURCE_DIR}/assets/pictures/icons/hicolor)
set(havlo_ico ${CMAKE_BINARY_DIR}/havlo.ico)
set(icon_sizes)
foreach(size 16 32 48 256)
  list(APPEND icon_sizes ${havlo_icons}/${size}x${size}/apps/io.github.havlo.Havlo.png)
endforeach()
execute_process(COMMAND /usr/bin/convert ${icon_sizes} ${havlo_ico} COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/havlo.rc.in ${CMAKE_BINARY_DIR}/havlo.rc @ONLY)
set(HAVLO_WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/havlo.rc ${havlo_ico})

function(havlo_windows_folder)
  # No Qt on Windows carries Qt's own Danish words: the game does, as it does
  # those that Debian's Qt lacks.
  qt_add_resources(havlo_language havlo_qt_words_da PREFIX /havlo/i18n BASE /usr/share/qt6/translations
                   FILES /usr/share/qt6/translations/qtbase_da.qm)
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> ${havlo_runtime_dlls}
          DESTINATION .)
  # By file: Qt 6.8 no longer makes targets of a shared Qt's plugins.
  get_filename_component(qt_plugins ${qt_bin}/../plugins ABSOLUTE)
  file(GLOB qt_styles ${qt_plugins}/styles/*.dll)
  install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION platforms)
  install(FILES ${qt_styles} DESTINATION styles)
  install(FILES ${PROJECT_SOURCE_DIR}/data/windows/qt.conf DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME HAVLO.GPL-3.txt)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/Klaudia.copyright ${PROJECT_SOURCE_DIR}/assets/fonts/LiberationSans.copyright
                ${PROJECT_SOURCE_DIR}/assets/pictures/CREDITS.md ${PROJECT_SOURCE_DIR}/assets/pictures/LICENSE.LGPL-3
          DESTINATION licences)
  # Qt's LGPL beside its DLLs, and the MinGW runtime's notices.
  install(FILES /usr/share/doc/qt6-base-dev/copyright DESTINATION licences RENAME Qt.copyright.txt)
  install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION . RENAME Qt.LGPL-3.txt)
  install(FILES /usr/share/common-licenses/GPL-3 DESTINATION . RENAME Qt.GPL-3.txt)
  install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences RENAME MinGW-w64.copyright.txt)
  install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences RENAME GCC.copyright.txt)
endfunction()
