# Desktop integration, run by `cmake --install`: the desktop entry (whose
# Exec names the program as installed under this prefix), the ".ast" MIME
# type and the program's icon. The prefix decides where: /usr/local for the
# whole system, ~/.local for one user. When installing into the running
# system (no DESTDIR) the desktop's MIME, application and icon caches are
# refreshed, so a file manager opens ".ast" files with the program at once;
# the program itself never registers anything. Nothing is written outside
# the destination.
set(desktop_dir "${CMAKE_CURRENT_LIST_DIR}")
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(TARKON_PROGRAM "${prefix}/${TARKON_INSTALL_BINDIR}/tarkon")
# file(INSTALL) puts DESTDIR in front of its destination itself; file(WRITE)
# is given it.
set(share "${prefix}/${TARKON_INSTALL_DATADIR}")

file(READ "${desktop_dir}/tarkon.desktop.in" entry)
string(CONFIGURE "${entry}" entry @ONLY)
message(STATUS "Installing: $ENV{DESTDIR}${share}/applications/tarkon.desktop")
file(WRITE "$ENV{DESTDIR}${share}/applications/tarkon.desktop" "${entry}")
file(INSTALL "${desktop_dir}/tarkon-chart.xml" DESTINATION "${share}/mime/packages")
file(INSTALL "${desktop_dir}/tarkon.svg" DESTINATION "${share}/icons/hicolor/scalable/apps")

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(update_mime update-mime-database)
  if(update_mime)
    execute_process(COMMAND "${update_mime}" "${share}/mime")
  endif()
  find_program(update_desktop update-desktop-database)
  if(update_desktop)
    execute_process(COMMAND "${update_desktop}" -q "${share}/applications")
  endif()
  find_program(update_icons gtk-update-icon-cache)
  if(update_icons AND EXISTS "${share}/icons/hicolor/index.theme")
    execute_process(COMMAND "${update_icons}" -q -t -f "${share}/icons/hicolor")
  endif()
endif()
