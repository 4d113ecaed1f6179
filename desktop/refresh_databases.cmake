# Run by `cmake --install`: refreshes the MIME, menu entry and icon caches of the installed data
# folder, unless installing into DESTDIR (a package's staging folder).
# SPDX-License-Identifier: GPL-3.0-or-later
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(data "${CMAKE_INSTALL_PREFIX}/${OPALTINT_DATADIR}")

function(refresh tool)
  find_program(found ${tool} NO_CACHE)
  if(NOT found)
    message(STATUS "${tool} not found: run it once the package that has it is installed")
    return()
  endif()
  execute_process(COMMAND ${found} ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(WARNING "${tool} ${ARGN} failed")
  else()
    message(STATUS "Refreshed: ${tool} ${ARGN}")
  endif()
endfunction()

refresh(update-mime-database "${data}/mime")
refresh(update-desktop-database -q "${data}/applications")
# A folder without an icon cache is searched afresh each time; one with a stale cache hides new icons.
if(EXISTS "${data}/icons/hicolor/icon-theme.cache")
  refresh(gtk-update-icon-cache -q -t -f "${data}/icons/hicolor")
endif()
