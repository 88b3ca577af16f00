# Desktop integration, run by `cmake --install`: the desktop entry (whose
# Exec names the program as installed under this prefix), the ".ast" MIME
# type and the program's icon. The prefix decides where: /usr/local for the
# whole system, ~/.local for one user. When installing into the running
# system (no DESTDIR) the desktop's MIME, application and icon caches are
# refreshed, so a file manager opens ".ast" files with the program at once;
# the program itself never registers anything.
set(desktop_dir "${CMAKE_CURRENT_LIST_DIR}")
set(TARKON_PROGRAM "${CMAKE_INSTALL_PREFIX}/bin/tarkon")
set(entry "${TARKON_DESKTOP_WORK_DIR}/desktop-entry/tarkon.desktop")
configure_file("${desktop_dir}/tarkon.desktop.in" "${entry}" @ONLY)

file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
file(INSTALL "${desktop_dir}/tarkon-chart.xml" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/mime/packages")
file(INSTALL "${desktop_dir}/tarkon.svg" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps")

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(update_mime update-mime-database)
  if(update_mime)
    execute_process(COMMAND "${update_mime}" "${CMAKE_INSTALL_PREFIX}/share/mime")
  endif()
  find_program(update_desktop update-desktop-database)
  if(update_desktop)
    execute_process(COMMAND "${update_desktop}" -q "${CMAKE_INSTALL_PREFIX}/share/applications")
  endif()
  find_program(update_icons gtk-update-icon-cache)
  if(update_icons AND EXISTS "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/index.theme")
    execute_process(COMMAND "${update_icons}" -q -t -f "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
  endif()
endif()
