# Installs the programs' components of the build at BUILD_DIR into a fresh
# PREFIX and checks that the program, its icon, its menu entry and its
# AppStream description arrive where the desktop looks for them, the
# desktop offers it for calendar files, and the command-line tool and its
# manual page arrive where a shell and man look.
file(REMOVE_RECURSE "${PREFIX}")
foreach(component dayloom-cli dayloom)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component ${component}
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install --component ${component} failed: ${status}")
  endif()
endforeach()
foreach(installed
    bin/dayloom
    share/icons/hicolor/scalable/apps/dayloom.svg
    share/applications/dayloom.desktop
    share/metainfo/example.norvane.dayloom.metainfo.xml
    bin/dayloom-cli
    share/man/man1/dayloom-cli.1
    share/man/man1/dayloom.1
    share/dayloom/installed
    lib/dayloom/libdayloom-fonts.so
    lib/dayloom/libdayloom-events.so
    lib/dayloom/libdayloom-fetch.so)
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
# The desktop's own index of which programs open which files, as a
# package's installation makes it: Dayloom is offered for calendars.
if(UPDATE_DESKTOP_DATABASE)
  execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" "${PREFIX}/share/applications" RESULT_VARIABLE status)
  file(READ "${PREFIX}/share/applications/mimeinfo.cache" mime_index)
  if(NOT status EQUAL 0 OR NOT mime_index MATCHES "\ntext/calendar=dayloom[.]desktop;")
    message(FATAL_ERROR "Dayloom is not offered for text/calendar files:\n${mime_index}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
