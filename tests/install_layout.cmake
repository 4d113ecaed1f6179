# Installs into a staging folder, checks that every installed piece is there, that the menu entry
# is valid, and that a desktop using only the staging folder opens drawing files in OpalTint with
# nothing done after the install: the install refreshes the MIME and menu entry databases itself.
# Takes BUILD, STAGE and APP_ID.
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(pieces bin/opaltint bin/opaltint-cli share/applications/${APP_ID}.desktop
           share/icons/hicolor/scalable/apps/${APP_ID}.svg share/mime/packages/opaltint-drawing.xml
           share/metainfo/${APP_ID}.metainfo.xml share/man/man1/opaltint.1 share/man/man1/opaltint-cli.1)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND pieces share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(piece IN LISTS pieces)
  if(NOT EXISTS ${STAGE}/${piece})
    message(FATAL_ERROR "not installed: ${piece}")
  endif()
endforeach()
# The icon looks the same whatever fonts the desktop has: its characters are outlines.
file(READ ${STAGE}/share/icons/hicolor/scalable/apps/${APP_ID}.svg icon)
if(icon MATCHES "<text")
  message(FATAL_ERROR "the SVG icon has text, which depends on the installed fonts")
endif()
file(READ ${STAGE}/share/mime/packages/opaltint-drawing.xml mime)
if(NOT mime MATCHES "<glob pattern=\"\\*\\.drw\"/>" OR NOT mime MATCHES "OpalTint drawing")
  message(FATAL_ERROR "the drawing file type does not claim *.drw")
endif()

set(entry ${STAGE}/share/applications/${APP_ID}.desktop)
file(STRINGS ${entry} lines)
foreach(line "Exec=opaltint %f" "MimeType=application/x-opaltint-drawing;")
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "the menu entry lacks the line ${line}")
  endif()
endforeach()

# The desktop tools, which scripts/install-deps.sh installs: program and Debian package.
foreach(tool desktop-file-validate:desktop-file-utils update-desktop-database:desktop-file-utils
             update-mime-database:shared-mime-info xdg-mime:xdg-utils mimetype:libfile-mimeinfo-perl
             gio:libglib2.0-bin appstreamcli:appstream)
  string(REPLACE ":" ";" tool ${tool})
  list(GET tool 0 program)
  list(GET tool 1 package)
  find_program(found_${program} ${program} NO_CACHE)
  if(NOT found_${program})
    message(FATAL_ERROR "${program} is missing: install the Debian package ${package} (scripts/install-deps.sh)")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed:\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${found_desktop-file-validate} ${entry})
if(out)  # hints and warnings, which the validator prints without failing
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
# Software centres read the AppStream data; a warning fails the validator too.
run(${found_appstreamcli} validate --no-net ${STAGE}/share/metainfo/${APP_ID}.metainfo.xml)

# An environment that knows only the staging folder: no user's settings, no system's files, no desktop.
# In it "opaltint" is a stand-in that writes down how it was started.
set(home ${STAGE}/home)
set(standIn ${STAGE}/stand-in)
file(MAKE_DIRECTORY ${home} ${standIn})
file(WRITE ${standIn}/opaltint "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${STAGE}/started-with\"\n")
file(CHMOD ${standIn}/opaltint PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(isolated env -i PATH=${standIn}:/usr/bin:/bin HOME=${home} XDG_DATA_HOME=${STAGE}/share
            XDG_DATA_DIRS=${STAGE}/share XDG_CONFIG_HOME=${home}/.config XDG_CONFIG_DIRS=${home}/no-system-config)


# A drawing is known by its name, and by its first line when its name says nothing.
file(WRITE ${STAGE}/house.drw "OpalTint Format 1.0\r\n")
file(WRITE ${STAGE}/house-without-suffix "OpalTint Format 1.0\r\n")
foreach(drawing house.drw house-without-suffix)
  run(${isolated} ${found_xdg-mime} query filetype ${STAGE}/${drawing})
  if(NOT out STREQUAL "application/x-opaltint-drawing")
    message(FATAL_ERROR "xdg-mime takes ${drawing} for '${out}'")
  endif()
  run(${isolated} ${found_gio} info --attributes=standard::content-type ${STAGE}/${drawing})
  if(NOT out MATCHES "standard::content-type: application/x-opaltint-drawing")
    message(FATAL_ERROR "gio takes ${drawing} for:\n${out}")
  endif()
endforeach()

run(${isolated} ${found_xdg-mime} query default application/x-opaltint-drawing)
if(NOT out STREQUAL "${APP_ID}.desktop")
  message(FATAL_ERROR "xdg-mime opens drawings with '${out}', not ${APP_ID}.desktop")
endif()

# Opening the drawing as a file manager does starts "opaltint" with the drawing's path.
run(${isolated} ${found_gio} open ${STAGE}/house.drw)
foreach(wait RANGE 100)  # the stand-in runs on its own after gio has started it
  if(EXISTS ${STAGE}/started-with)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(NOT EXISTS ${STAGE}/started-with)
  message(FATAL_ERROR "gio open house.drw did not start opaltint")
endif()
file(READ ${STAGE}/started-with startedWith)
if(NOT startedWith STREQUAL "${STAGE}/house.drw\n")
  message(FATAL_ERROR "gio open house.drw started opaltint with '${startedWith}'")
endif()
message(STATUS "all pieces installed; drawings open in OpalTint")
