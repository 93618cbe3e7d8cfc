# Installs the build BUILD_DIR into PREFIX and checks that a desktop finds the
# game there: the program, the menu entry that starts it, an icon of every
# size the menus ask for, the software-centre description, and the notices
# that the licences of the built-in fonts and pictures ask to go with it; and
# nothing that only the Debian package needs.
#   cmake -D BUILD_DIR=… -D PREFIX=… -D APP_ID=… -D BINDIR=bin -D DATADIR=share -D DOCDIR=share/doc/havlo
#         -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/CheckFailures.cmake")

# Notes a failure unless the file PATH exists and its first LIMIT bytes
# match the expression WORDS.
macro(expect_text path words limit)
  if(NOT EXISTS "${path}")
    fail("missing ${path}")
  else()
    file(READ "${path}" text LIMIT ${limit})
    if(NOT text MATCHES "${words}")
      fail("${path} does not say '${words}'")
    endif()
  endif()
endmacro()

set(desktop "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
foreach(path "${desktop}" "${metainfo}")
  if(NOT EXISTS "${path}")
    fail("missing ${path}")
  endif()
endforeach()

# The entry starts the installed program and shows the installed icon.
if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" exec REGEX "^Exec=")
  file(STRINGS "${desktop}" icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT exec OR IS_DIRECTORY "${PREFIX}/${BINDIR}/${exec}" OR NOT EXISTS "${PREFIX}/${BINDIR}/${exec}")
    fail("Exec '${exec}' is not a program in ${PREFIX}/${BINDIR}")
  endif()
  if(NOT icon STREQUAL APP_ID)
    fail("Icon '${icon}' is not the application id ${APP_ID}")
  endif()
endif()
if(EXISTS "${metainfo}")
  file(READ "${metainfo}" text)
  if(NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    fail("the metainfo launches no ${APP_ID}.desktop")
  endif()
endif()

# An icon in each size folder, drawn at that size: a PNG keeps its width and
# height as 32-bit numbers at bytes 16 to 23.
set(icons "${PREFIX}/${DATADIR}/icons/hicolor")
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png "${icons}/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${png}")
    fail("missing ${png}")
    continue()
  endif()
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is ${width}x${height}")
  endif()
endforeach()
expect_text("${icons}/scalable/apps/${APP_ID}.svg" "<svg" 4096)

# The notices, each with the text it stands for.
foreach(entry "copyright|^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
              "fonts/Klaudia.copyright|OFL-1.1" "fonts/LiberationSans.copyright|OFL-1.1"
              "pictures/CREDITS.md|GSHHG" "pictures/LICENSE.LGPL-3|GNU LESSER GENERAL PUBLIC LICENSE"
              "pictures/LICENSE.GPL-3|GNU GENERAL PUBLIC LICENSE")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 words)
  expect_text("${PREFIX}/${DOCDIR}/${file}" "${words}" 8192)
endforeach()

# Lintian's notes on the package belong to the package alone.
if(EXISTS "${PREFIX}/${DATADIR}/lintian")
  fail("${PREFIX}/${DATADIR}/lintian is installed outside the package")
endif()

# The software centres' own look at the tree: the description, and the menu
# entry it names, found where a desktop looks for them.
execute_process(COMMAND appstreamcli validate-tree --no-net "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("appstreamcli validate-tree: ${output}")
endif()

report_failures("The installed tree in ${PREFIX} is incomplete")
message(STATUS "installed tree in ${PREFIX} is complete")
