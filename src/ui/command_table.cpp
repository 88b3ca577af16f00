/*
 * Holds the program's commands as constant tables and answers lookups on them. kCommands has a row
 * for each command, grouped by menu, with the rows outside the menus last; kToolbar lists ids in
 * button order and kMenuTitles the menus in bar order. The ids tie the tables together:
 * FindCommand turns a toolbar id into its row, and StatusPrompt and ToolTip split that row's
 * prompt string in two. The data are constexpr over string literals, so the spans, pointers and
 * views handed out stay valid for the whole run.
 */
#include "ui/command_table.h"

#include <algorithm>

namespace tarkon {
namespace {

using M = MenuId;

// Columns: id, menu, text, prompt, keys, toolbar, short menu, separator above.
// clang-format off
constexpr CommandInfo kCommands[] = {
    {kCmdNewChart, M::Data, "&Новая Карта\tCtrl+N", "Создать новую Карту\nНовая Карта", {"Ctrl+N"},
     true, true, false},
    {kCmdOpen, M::Data, "&Открыть...\tCtrl+O", "Открыть Карту\nОткрыть", {"Ctrl+O"}, true, true, false},
    {kCmdClose, M::Data, "&Закрыть", "Закрыть Карту\nЗакрыть", {}, false, true, false},
    {kCmdSave, M::Data, "&Сохранить\tCtrl+S", "Сохранить текущую Карту\nСохранить", {"Ctrl+S"},
     true, false, false},
    {kCmdSaveAs, M::Data, "Сохранить &Как...", "Сохранить под новым именем\nСохранить как", {}, false, false, false},
    {kCmdEditChart, M::Data, "&Редактировать Карту...\tCtrl+E",
     "Редактировать текущую Карту\nРедактировать Карту", {"Ctrl+E"}, true, false, true},
    {kCmdEditTransit, M::Data, "Редактировать &Транзит...\tCtrl+T",
     "Редактировать Транзит в текущей Карте\nРедактировать Транзит", {"Ctrl+T"}, true, false, false},
    {kCmdCurrentTransit, M::Data, "Т&екущий Транзит", "Получить текущий Транзит для Карты\nТекущий Транзит", {},
     true, false, false},
    {kCmdTransitFromBuffer, M::Data, "Транзит из &Буфера", "Получить Транзит из данных Буфера\nТранзит из Буфера",
     {}, true, false, false},
    {kCmdCopyToBuffer, M::Data, "З&анести Карту в Буфер", "Скопировать данные текущей Карты в Буфер\nКарту в Буфер",
     {}, true, false, false},
    {kCmdPrint, M::Data, "&Печать...\tCtrl+P", "Печатать текущую страницу\nПечатать", {"Ctrl+P"},
     true, false, true},
    {kCmdPrintPreview, M::Data, "Пре&дварительный просмотр", "Предварительный просмотр Карты\nПредварительный просмотр", {},
     false, false, false},
    {kCmdPrintSetup, M::Data, "&Установки печати...", "Сменить принтер и/или его настройки\nУстановки печати", {},
     false, true, false},
    {kCmdRecentFiles, M::Data, "Предыдущие Карты", "Открыть эту Карту", {}, false, true, true},
    {kCmdExit, M::Data, "Вы&ход", "Выход из программы\nВыход", {}, false, true, true},

    {kCmdBasicInfo, M::Chart, "&Базовая информация...\tCtrl+B", "Показать основную информацию карты\nБазовая информация",
     {"Ctrl+B", "Alt+Backspace"}, false, false, false},
    {kCmdStrength, M::Chart, "С&ила планет и домов...", "", {}, false, false, false},
    {kCmdPeriods, M::Chart, "&Планетные периоды...", "Показать датировку планетных периодов", {},
     false, false, false},
    {kCmdYoginiPeriods, M::Chart, "Периоды &Йогини...", "Показать периоды Йогини даши\nЙогини даша", {}, false,
     false, false},
    {kCmdPanchanga, M::Chart, "Па&нчанга...", "Показать панчангу дня рождения\nПанчанга", {}, false, false, false},
    {kCmdAshtakavarga, M::Chart, "&Аштакаварга...", "Показать Аштакаваргу для карты\nАштакаварга", {},
     false, false, false},
    {kCmdSpecialPoints, M::Chart, "Упаграхи и Сахамы...",
     "Показать положение Упаграх и Сахамов в карте\nУпаграхи и Сахамы", {}, false, false, false},
    {kCmdAstroSocionics, M::Chart, "А&стро-Соционика...",
     "Показать Астро-Соционические соответствия для карты\nАстро-Соционика", {}, false, false, false},
    {kCmdCircularChart, M::Chart, "&Круглая Карта", "Нарисовать Карту в круглом стиле\nКруглая Карта", {"F3"},
     true, false, true},
    {kCmdSouthChart, M::Chart, "Квадратная Карта (&Южная Индия)",
     "Нарисовать Карту в южно-индийском стиле\nКвадратная Карта", {"F4"}, true, false, false},
    {kCmdNorthChart, M::Chart, "А&лмазная Карта (Северная Индия)",
     "Нарисовать Карту в северо-индийском стиле\nАлмазная Карта", {}, true, false, false},
    {kCmdVargas, M::Chart, "&Варги D-1..150", "Нарисовать Карты Варг\nВарги", {"F5"}, true, false, false},
    {kCmdZoom, M::Chart, "&Масштаб\tF12", "Масштабировать страницу\nМасштаб", {"F12"}, true, false, true},
    {kCmdZoomToWindow, M::Chart, "По размеру &окна\tCtrl+F12", "Показать страницу целиком в окне\nПо размеру окна",
     {"Ctrl+F12"}, false, false, false},

    {kCmdLagnaMoonSun, M::Interpretations, "&Лагна-Луна-Солнце...", "Вывести интерпретации для La, Mo, Su", {},
     false, false, false},
    {kCmdPlanetTexts, M::Interpretations, "&Планеты...", "Вывести интерпретации для планет", {},
     false, false, false},
    {kCmdHouseTexts, M::Interpretations, "&Дома...", "Вывести интерпретации для домов", {}, false, false, false},
    {kCmdYogaTexts, M::Interpretations, "Комбинации планет (йоги)...", "Вывести интерпретации йог", {},
     false, false, false},
    {kCmdPeriodTexts, M::Interpretations, "Периоды-подпериоды...", "Вывести интерпретации периодов-подпериодов", {},
     false, false, true},
    {kCmdSlowTransits, M::Interpretations, "Транзиты Sa-Ju-Su...", "Вывести транзиты Sa, Ju, Su на ближайшие годы",
     {}, false, false, false},
    {kCmdUpagrahaTexts, M::Interpretations, "&Упаграхи...", "Вывести интерпретации Упаграх в карте", {},
     false, false, true},
    {kCmdSocionics, M::Interpretations, "&Соционика...", "Вывести соционические интерпретации", {},
     false, false, false},
    {kCmdTransitReport, M::Interpretations, "&Транзит...", "Интерпретации текущего транзита", {},
     false, false, true},
    {kCmdCompatibility, M::Interpretations, "Со&вместимость...", "Анализ совместимости, 2-я карта - \"Транзит\"",
     {}, false, false, false},
    {kCmdHtmlReport, M::Interpretations, "&Отчет в формате HTML...", "Вывести отчет в HTML", {},
     false, false, true},
    {kCmdHtmlChart, M::Interpretations, "&Карта в формате HTML...", "Вывести карту в HTML", {}, false, false, false},
    {kCmdLatexReport, M::Interpretations, "Отчет в формате LaTeX...", "Вывести отчет в формате LaTeX", {},
     false, false, false},
    {kCmdLatexShortReport, M::Interpretations, "К&раткий отчет в LaTeX...", "Вывести краткий отчет в формате LaTeX",
     {}, false, false, false},

    {kCmdToggleToolBar, M::Options, "&Панель инструментов", "Показать или скрыть панель инструментов\nПанель инструментов", {},
     false, true, false},
    {kCmdToggleStatusBar, M::Options, "&Строка состояния", "Показать или скрыть строку состояния\nСтрока состояния", {},
     false, true, false},

    {kCmdNewWindow, M::Window, "&Новое окно", "Открыть ещё одно окно на текущую Карту\nНовое окно", {},
     false, false, false},
    {kCmdCascade, M::Window, "&Каскад", "Расположить окна каскадом, одно поверх другого\nКаскад", {}, false, false, false},
    {kCmdTile, M::Window, "&Мозаика", "Расположить окна рядом, без перекрытия\nМозаика", {},
     false, false, false},
    {kCmdArrangeIcons, M::Window, "&Упорядочить значки", "Выстроить свёрнутые окна вдоль нижнего края\nУпорядочить значки",
     {}, false, false, false},

    {kCmdHelpTopics, M::Help, "&Содержание", "Открыть справку на содержании\nСодержание справки", {}, false, true, false},
    {kCmdHelpLegend, M::Help, "&Условные обозначения",
     "Объяснить сокращения, цвета и штриховку страниц Карты\nУсловные обозначения", {}, false, true, false},
    {kCmdAbout, M::Help, "&О программе Таркон...", "Отобразить информацию о программе\nО программе", {},
     true, true, true},

    {kCmdPrintDirect, M::None, "", "Печатать текущую страницу\nПечатать", {}, false, false, false},
    {kCmdContextHelp, M::None, "", "Отобразить контекстную справку для программы\nПомощь", {"Shift+F1"},
     false, true, false},
    {kCmdHelp, M::None, "", "", {"F1"}, false, true, false},
    {kCmdNextPane, M::None, "", "", {"F6"}, false, false, false},
    {kCmdPreviousPane, M::None, "", "", {"Shift+F6"}, false, false, false},
    {kCmdCopy, M::None, "", "", {"Ctrl+C", "Ctrl+Ins"}, false, false, false, false},
    {kCmdCut, M::None, "", "", {"Ctrl+X", "Shift+Del"}, false, false, false, false},
    {kCmdPaste, M::None, "", "", {"Ctrl+V", "Shift+Ins"}, false, false, false, false},
};

// new, open, save, print | circular, South Indian, North Indian, vargas | zoom |
// edit chart, edit transit, current transit | copy to buffer, transit from buffer | about
// clang-format off
constexpr int kToolbar[] = {
    kCmdNewChart, kCmdOpen, kCmdSave, kCmdPrint, 0,
    kCmdCircularChart, kCmdSouthChart, kCmdNorthChart, kCmdVargas, 0,
    kCmdZoom, 0,
    kCmdEditChart, kCmdEditTransit, kCmdCurrentTransit, 0,
    kCmdCopyToBuffer, kCmdTransitFromBuffer, 0,
    kCmdAbout,
};
// clang-format on
// clang-format on

// clang-format off
constexpr MenuTitle kMenuTitles[] = {
    {M::Data, "&Данные"},   {M::Chart, "&Карта"}, {M::Interpretations, "&Интерпретации"},
    {M::Options, "О&пции"}, {M::Window, "&Окно"}, {M::Help, "&Справка"},
};
// clang-format on

}  // namespace

// Row order is the order within a menu, so a new command belongs at its place among the rows of
// its menu, not at the end. The MenuId::None rows have an empty menu text, and a caller that
// builds menus has to pass over them. A row that leaves out its ninth value gets handled = true
// from the struct's default; the copy, cut and paste rows set it to false. Keys that a row does
// not fill are empty views: Save has Ctrl+S and an empty second key.
std::span<const CommandInfo> Commands() { return kCommands; }

// Searches the rows one by one, since the ids are sparse (132 to 59393) and cannot serve as
// indexes. Ids must stay unique: the first match wins, so a second row with the same id would
// never be found here.
const CommandInfo* FindCommand(int id) {
  const auto it =
      std::find_if(std::begin(kCommands), std::end(kCommands), [id](const CommandInfo& c) { return c.id == id; });
  // The result points into the table itself and is not to be freed. Null also comes back for the 0
  // that marks a separator in kToolbar, so a caller walking the toolbar has to handle 0 before it
  // uses the row.
  return it == std::end(kCommands) ? nullptr : &*it;
}

// Fifteen ids in six groups, parted by five zeros. The same fifteen commands have onToolbar set in
// kCommands, but the two are written separately, so adding or removing a button means changing
// both.
std::span<const int> ToolbarButtons() { return kToolbar; }

// The titles follow the order of the MenuId values. MenuId::None has no title, so a search for the
// menu of an accelerator-only row finds nothing. A new menu needs an enum value, a title here and
// its rows in kCommands.
std::span<const MenuTitle> MenuTitles() { return kMenuTitles; }

// The view shares the characters of command.prompt and does not end in a null: data() runs on into
// the newline and the tooltip, so a conversion must use the view's length.
std::string_view StatusPrompt(const CommandInfo& command) {
  // Without a newline find gives npos, and substr(0, npos) is the whole prompt, so the Periods row
  // needs no special case. The empty prompt of the Strength row gives an empty view.
  return command.prompt.substr(0, command.prompt.find('\n'));
}

std::string_view ToolTip(const CommandInfo& command) {
  const std::size_t newline = command.prompt.find('\n');
  // npos has to be caught before the addition: npos + 1 wraps to 0, and the whole status prompt
  // would come back as the tooltip. In the Zoom row the newline is at index 23 in Windows-1251, so
  // the tooltip starts at 24. A prompt ending in a newline would give an empty view, as substr
  // accepts a position equal to the length.
  return newline == std::string_view::npos ? std::string_view() : command.prompt.substr(newline + 1);
}

}  // namespace tarkon
