// The command table of the desktop program: every menu item, toolbar button
// and accelerator with its number, menu text, status prompt and keys, as
// data. The main window builds its menus, toolbar and shortcuts from it and
// routes each number to the code that handles it. Texts are Windows-1251,
// like every text of the core.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tarkon {

// The numbers the menus, the toolbar and the accelerators share.
enum CommandId : int {
  // "&Данные"
  kCmdNewChart = 57600,
  kCmdOpen = 57601,
  kCmdClose = 57602,
  kCmdSave = 57603,
  kCmdSaveAs = 57604,
  kCmdEditChart = 132,
  kCmdEditTransit = 133,
  kCmdCurrentTransit = 134,
  kCmdTransitFromBuffer = 152,
  kCmdCopyToBuffer = 151,
  kCmdPrint = 57607,
  kCmdPrintDirect = 57608,
  kCmdPrintPreview = 57609,
  kCmdPrintSetup = 57606,
  kCmdRecentFiles = 57616,
  kCmdExit = 57665,
  // "&Карта"
  kCmdBasicInfo = 145,
  kCmdStrength = 32809,
  kCmdPeriods = 157,
  kCmdYoginiPeriods = 32813,
  kCmdPanchanga = 32812,
  kCmdAshtakavarga = 146,
  kCmdSpecialPoints = 32805,
  kCmdAstroSocionics = 154,
  kCmdCircularChart = 140,
  kCmdSouthChart = 141,
  kCmdNorthChart = 32799,
  kCmdVargas = 143,
  kCmdZoom = 32786,
  kCmdZoomToWindow = 32810,
  // "&Интерпретации"
  kCmdLagnaMoonSun = 136,
  kCmdPlanetTexts = 137,
  kCmdHouseTexts = 138,
  kCmdYogaTexts = 32797,
  kCmdPeriodTexts = 32790,
  kCmdSlowTransits = 32792,
  kCmdUpagrahaTexts = 32807,
  kCmdSocionics = 153,
  kCmdTransitReport = 147,
  kCmdCompatibility = 150,
  kCmdHtmlReport = 155,
  kCmdHtmlChart = 156,
  kCmdLatexReport = 32795,
  kCmdLatexShortReport = 32803,
  // "О&пции"
  kCmdToggleToolBar = 59392,
  kCmdToggleStatusBar = 59393,
  // "&Окно"
  kCmdNewWindow = 57648,
  kCmdCascade = 57650,
  kCmdTile = 57651,
  kCmdArrangeIcons = 57649,
  // "&Справка"
  kCmdHelpTopics = 57667,
  kCmdHelpLegend = 32811,  // the legend of the chart pages in the help
  kCmdAbout = 57664,
  // Accelerators without a menu item.
  kCmdContextHelp = 57669,
  kCmdHelp = 57670,
  kCmdNextPane = 57680,
  kCmdPreviousPane = 57681,
  kCmdCopy = 57634,
  kCmdCut = 57635,
  kCmdPaste = 57637,
};

enum class MenuId { Data, Chart, Interpretations, Options, Window, Help, None };

struct CommandInfo {
  int id;
  MenuId menu;            // None: an accelerator only, or not in any menu
  std::string_view text;  // menu text: "&" marks the mnemonic, after "\t" the keys shown
  // Status prompt, then after "\n" the tooltip of the toolbar button.
  std::string_view prompt;
  std::array<std::string_view, 2> keys;  // accelerators in portable key text ("Ctrl+N")
  bool onToolbar;
  bool withoutChart;     // offered in the short menu shown while no chart is open
  bool separatorBefore;  // a separator line above the item in its menu
  // False for the clipboard keys, which the chart windows leave to the
  // widget that has the focus.
  bool handled = true;
};

// Every command, in menu order.
std::span<const CommandInfo> Commands();

// The command of `id`, or null.
const CommandInfo* FindCommand(int id);

// The toolbar buttons left to right; 0 stands for a separator.
std::span<const int> ToolbarButtons();

// The menu titles, in menu-bar order.
struct MenuTitle {
  MenuId menu;
  std::string_view title;
};
std::span<const MenuTitle> MenuTitles();

// The status prompt: the text before "\n". The tooltip: the text after it,
// empty when the prompt has none.
std::string_view StatusPrompt(const CommandInfo& command);
std::string_view ToolTip(const CommandInfo& command);

}  // namespace tarkon
