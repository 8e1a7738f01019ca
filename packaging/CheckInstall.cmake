# Installs the build into a scratch prefix and checks what a desktop needs from it.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SIZES="16;22;..."
#       -P CheckInstall.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(share ${PREFIX}/share)
set(desktop ${share}/applications/${APP_ID}.desktop)
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
set(manpage ${share}/man/man1/signallab.1.gz)
set(expected ${PREFIX}/bin/signallab ${desktop} ${metainfo} ${manpage}
             ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(failures)
foreach(path IN LISTS expected)
  if(NOT EXISTS ${path})
    list(APPEND failures "missing: ${path}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
# The installed program runs and is the version the package says.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        ${PREFIX}/bin/signallab --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "signallab ${VERSION}")
  message(FATAL_ERROR "bin/signallab --version: exit ${rc}, printed \"${out}\"")
endif()

# Each PNG's header (width and height at bytes 16 … 23) matches the size its folder names.
foreach(size IN LISTS ICON_SIZES)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${png} signature LIMIT 8 HEX)
  file(READ ${png} dims OFFSET 16 LIMIT 8 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" side "${side}")
  string(LENGTH "${side}" len)
  math(EXPR pad "8 - ${len}")
  string(REPEAT "0" ${pad} zeros)
  string(TOLOWER "${zeros}${side}" side)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dims STREQUAL "${side}${side}")
    message(FATAL_ERROR "${png}: not a ${size} x ${size} PNG (${signature} ${dims})")
  endif()
endforeach()

# The menu entry keeps the names, the categories and the icon it is meant to have.
file(READ ${desktop} entry)
foreach(line "Name=" "Name\\[ru\\]=" "Comment=" "Comment\\[ru\\]=" "Exec=signallab"
             "Icon=${APP_ID}" "Categories=Education;Science;")
  if(NOT entry MATCHES "\n${line}")
    message(FATAL_ERROR "${desktop}: no line starting ${line}")
  endif()
endforeach()

# The validators; without them the check says so and does not pretend to have run them.
function(run_validator name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SILENT" "" "")
  set(ARGN ${arg_UNPARSED_ARGUMENTS})
  find_program(tool_${name} ${name})
  set(tool ${tool_${name}})
  if(NOT tool)
    message(WARNING "${name} not found: skipped (scripts/deps.sh installs it)")
    return()
  endif()
  execute_process(COMMAND ${tool} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  list(JOIN ARGN " " arguments)
  message(STATUS "${name} ${arguments}:\n${out}")
  if(NOT rc EQUAL 0 OR (arg_SILENT AND NOT out STREQUAL ""))
    message(FATAL_ERROR "${name} failed (${rc})")
  endif()
endfunction()
run_validator(desktop-file-validate ${desktop})
run_validator(appstreamcli validate --no-net --explain ${metainfo})
# The man page renders without a single warning.
execute_process(COMMAND gzip -dc ${manpage} OUTPUT_FILE ${PREFIX}/signallab.1 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${manpage} is not gzip data")
endif()
run_validator(groff SILENT -man -Tutf8 -K utf8 -ww -z ${PREFIX}/signallab.1)

message(STATUS "install tree in ${PREFIX} is complete")
