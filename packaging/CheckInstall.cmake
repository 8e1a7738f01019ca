# Installs the build into a scratch prefix and checks what a desktop needs from it.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SIZES="16;22;..."
#       [-DLINT_PACKAGE=1] -P CheckInstall.cmake
# With LINT_PACKAGE (a hardened build) it also packs the build into a Debian package and runs
# lintian on it, where lintian is installed.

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
set(doc ${share}/doc/signallab)
set(expected ${PREFIX}/bin/signallab ${desktop} ${metainfo} ${manpage}
             ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg ${doc}/copyright
             ${doc}/changelog.gz ${doc}/README.md)
# The pictures the README shows, beside it as in the source tree.
set(pictures)
if(EXISTS ${doc}/README.md)
  file(STRINGS ${doc}/README.md pictures REGEX "!\\[[^]]*\\]\\([^)]+\\)")
endif()
foreach(line IN LISTS pictures)
  string(REGEX REPLACE ".*!\\[[^]]*\\]\\(([^)]+)\\).*" "\\1" picture "${line}")
  list(APPEND expected ${doc}/${picture})
endforeach()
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
             "Icon=${APP_ID}" "StartupWMClass=${APP_ID}\n" "Categories=Education;Engineering;\n")
  if(NOT entry MATCHES "\n${line}")
    message(FATAL_ERROR "${desktop}: no line starting ${line}")
  endif()
endforeach()
# Each work's action starts the installed program on that work: run headless with an export
# added, it writes that work.
foreach(work RANGE 1 5)
  if(NOT entry MATCHES "\nName\\[ru\\]=Работа ${work}\nExec=(signallab --work ${work})\n")
    message(FATAL_ERROR "${desktop}: no action \"Работа ${work}\" running signallab --work ${work}")
  endif()
  set(json ${PREFIX}/action-${work}.json)
  execute_process(COMMAND ${PREFIX}/bin/signallab --work ${work} --export ${json}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  set(written "")
  if(EXISTS ${json})
    file(READ ${json} written)
  endif()
  if(NOT rc EQUAL 0 OR NOT written MATCHES "^{\n  \"work\": ${work},")
    message(FATAL_ERROR "signallab --work ${work} --export: exit ${rc}, ${err}")
  endif()
endforeach()

# The changelog's latest entry and the metainfo's latest release are this version.
execute_process(COMMAND gzip -dc ${doc}/changelog.gz OUTPUT_VARIABLE changelog RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT changelog MATCHES "^signallab \\(${VERSION}\\) ")
  string(REGEX MATCH "^[^\n]*" top "${changelog}")
  message(FATAL_ERROR "${doc}/changelog.gz: the latest entry is \"${top}\", not ${VERSION}")
endif()
file(READ ${metainfo} component)
if(NOT component MATCHES "<releases>[ \n]*<release version=\"${VERSION}\"")
  message(FATAL_ERROR "${metainfo}: the first release is not ${VERSION}")
endif()
file(STRINGS ${doc}/copyright format LIMIT_COUNT 1)
if(NOT format STREQUAL
   "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  message(FATAL_ERROR "${doc}/copyright: not in the machine-readable format (${format})")
endif()

# The validators; without them the check says so and does not pretend to have run them. SILENT:
# any output fails (hints too); FAIL_ON: output matching this expression fails.
function(run_validator name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SILENT" "FAIL_ON" "")
  set(ARGN ${arg_UNPARSED_ARGUMENTS})
  find_program(tool_${name} ${name})
  set(tool ${tool_${name}})
  if(NOT tool)
    message(WARNING "${name} not found: skipped (scripts/test.sh installs it)")
    return()
  endif()
  execute_process(COMMAND ${tool} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  list(JOIN ARGN " " arguments)
  message(STATUS "${name} ${arguments}:\n${out}")
  if(NOT rc EQUAL 0 OR (arg_SILENT AND NOT out STREQUAL "")
     OR (arg_FAIL_ON AND out MATCHES "${arg_FAIL_ON}"))
    message(FATAL_ERROR "${name} failed (${rc})")
  endif()
endfunction()
run_validator(desktop-file-validate SILENT ${desktop})
# Errors, warnings and infos all count; only the pedantic notes do not.
run_validator(appstreamcli FAIL_ON "(^|\n)[EWI]: " validate --no-net --explain ${metainfo})
# The man page renders without a single warning.
execute_process(COMMAND gzip -dc ${manpage} OUTPUT_FILE ${PREFIX}/signallab.1 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${manpage} is not gzip data")
endif()
run_validator(groff SILENT -man -Tutf8 -K utf8 -ww -z ${PREFIX}/signallab.1)

# The Debian package of a hardened build: lintian finds no error and no warning.
if(NOT LINT_PACKAGE)
  message(STATUS "lintian: skipped, not a hardened build (sanitizers or no optimisation)")
else()
  find_program(tool_lintian lintian)
  if(NOT tool_lintian)
    message(WARNING "lintian not found: skipped (scripts/test.sh installs it)")
  else()
    set(debs ${PREFIX}-deb)
    file(REMOVE_RECURSE ${debs})
    execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${debs}
                    --config ${BUILD_DIR}/CPackConfig.cmake
                    WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    file(GLOB deb ${debs}/signallab_*.deb)
    list(LENGTH deb count)
    if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
      message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${out}")
    endif()
    # lintian's own notes (such as running as root) go to stderr, its findings to stdout.
    execute_process(COMMAND ${tool_lintian} --fail-on error,warning ${deb}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE notes)
    message(STATUS "lintian ${deb}:\n${out}")
    if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
      message(FATAL_ERROR "lintian found errors or warnings (${rc}) ${notes}")
    endif()
  endif()
endif()

message(STATUS "install tree in ${PREFIX} is complete")
