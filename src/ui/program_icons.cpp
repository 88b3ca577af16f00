/*
 * Turns command ids into icons drawn from SVG files compiled in as Qt resources. Every request
 * ends in IconFile, which registers the resources before it builds the path, so callers need no
 * set-up step of their own.
 */
#include "ui/program_icons.h"

#include <QString>

#include "ui/command_table.h"

// The resources live in the static library; registering them here links them in.
static void RegisterProgramResources() { Q_INIT_RESOURCE(tarkon); }

namespace tarkon {
namespace {

struct CommandPicture {
  int id;
  const char* file;  // in :/icons
};

// clang-format off
constexpr CommandPicture kPictures[] = {
    {kCmdNewChart, "new-chart"},
    {kCmdOpen, "open"},
    {kCmdSave, "save"},
    {kCmdPrint, "print"},
    {kCmdCircularChart, "circular-chart"},
    {kCmdSouthChart, "south-chart"},
    {kCmdNorthChart, "north-chart"},
    {kCmdVargas, "vargas"},
    {kCmdZoom, "zoom"},
    {kCmdEditChart, "edit-chart"},
    {kCmdEditTransit, "edit-transit"},
    {kCmdCurrentTransit, "current-transit"},
    {kCmdCopyToBuffer, "copy-to-buffer"},
    {kCmdTransitFromBuffer, "transit-from-buffer"},
    {kCmdAbout, "about"},
};
// clang-format on

QIcon IconFile(const char* name) {
  // Has to run before the path below is opened: resources inside a static library are not found
  // until they are registered.
  RegisterProgramResources();
  // "open" becomes ":/icons/open.svg".
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

}  // namespace

QIcon ProgramIcon() { return IconFile("tarkon"); }

QIcon CommandIcon(int id) {
  for (const CommandPicture& p : kPictures) {
    if (p.id == id) return IconFile(p.file);
  }
  return {};
}

}  // namespace tarkon
