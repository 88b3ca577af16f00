// The built-in atlas of places. Columns: name, latitude degrees and minutes,
// longitude degrees and minutes, west flag, south flag, signed standard zone
// (hours east of UT), time-zone region of the IANA database. Rows are in the
// order the place lists show them; the Russian list starts with the largest
// cities, then runs alphabetically.
//
// The time-zone region is the one whose clock history the place shares: in
// Russia by oblast (Izhevsk and Votkinsk keep Samara's clocks, Engels
// Saratov's, Nikolayevsk Volgograd's, Kemerovo region Novokuznetsk's,
// Khabarovsk krai and the Jewish oblast Vladivostok's, Blagoveshchensk
// Yakutsk's), in Kazakhstan by oblast (Aktobe, Aktau, Uralsk, Kostanay,
// Kyzylorda have regions of their own, the rest is Almaty's), in Uzbekistan
// east (Tashkent) and west (Samarkand). Crimea is Europe/Simferopol;
// Donetsk and Sukhumi the region of their country. The grid points have none.
// A stored zone that differs from what the database gives today is kept.
//
// Rows mended from the values this atlas was first published with:
//   "Актау" (СНГ): the coordinates and zone given were those of the Karaganda
//     area of central Kazakhstan (50°13'N 73°03'E, zone 6); Aktau lies on the
//     Caspian shore at 43°39'N 51°12'E and keeps UT+5.
//   "Дублин" (Европа): the coordinates given (52°34'N 7°33'W) were those of a
//     point in the south midlands of Ireland, some 110 km south-west of the
//     city; Dublin is at 53°21'N 6°16'W.
//   "Лиссабон" (Европа): the zone given was 1, Central European time; Portugal
//     keeps Western European time, UT+0.
//   "Мадрид" (Европа): unchanged, but its zone is now stored as +1: Spain keeps
//     Central European time although it lies west of Greenwich, which a zone
//     stored as a magnitude under the west flag could not express (it became
//     -1, two hours wrong).
//   "США": apart from "Вашингтон", every row held the values of one of the
//     sample grid points (e.g. "Детройт" 50°N 90°E zone 7, "Нью-Йорк" 0°N 0°E
//     zone 0, "Финикс" 40°N 75°W zone 5); each now holds its city's own
//     coordinates and standard zone.
//   "Рио-де-Жанейро" (Америка) and "Кейптаун" (Африка): the values given were
//     Greenwich's (51°29'N 0°00'E, zone 0), north and east; they now hold the
//     cities' own coordinates, southern latitude and zones (-3 and +2).
//   Western zones given as magnitudes ("Вашингтон" 5, the grid points
//     "40п0_75w0_9z" 5 and "35п0_115w0_9z" 8) are stored negative.
//
// Rows whose values were not published carry the place's standard
// coordinates and its standard zone as kept today (Kazakhstan UT+5 since
// 2024, Ukraine and the Baltic states UT+2, Kaliningrad region UT+2). Crimea,
// Donetsk and Sukhumi carry the Moscow time their clocks keep (UT+3). Where a
// name belongs to several towns the atlas means the one near its neighbours'
// theme: "Железногорск" of Kursk region, "Зеленогорск" of St Petersburg,
// "Троицк" of Moscow, "Радужный" of the Khanty-Mansi district, "Покровка" and
// "Лазо" of Primorye, "Николаевск" of Volgograd region. The published values
// of the other rows are kept as users of such charts know them, zones
// included ("Калининград" 3, "Ташкент" 7, "Анадырь" 13, "Стамбул" 2).
#include "chart/atlas_tables.h"

#include <iterator>

namespace tarkon {

namespace {

// clang-format off
constexpr AtlasRow kRussia[] = {
    {"Москва", 55, 45, 37, 35, 0, 0, 3, "Europe/Moscow"},
    {"Санкт-Петербург", 59, 55, 30, 15, 0, 0, 3, "Europe/Moscow"},
    {"Екатеринбург", 56, 51, 60, 36, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Новосибирск", 55, 2, 82, 55, 0, 0, 7, "Asia/Novosibirsk"},
    {"Владивосток", 43, 8, 131, 54, 0, 0, 10, "Asia/Vladivostok"},
    {"Абакан", 53, 43, 91, 26, 0, 0, 7, "Asia/Krasnoyarsk"},
    {"Азов", 47, 6, 39, 25, 0, 0, 3, "Europe/Moscow"},
    {"Аксай", 47, 16, 39, 52, 0, 0, 3, "Europe/Moscow"},
    {"Альметьевск", 54, 54, 52, 18, 0, 0, 3, "Europe/Moscow"},
    {"Амурск", 50, 14, 136, 54, 0, 0, 10, "Asia/Vladivostok"},
    {"Анадырь", 64, 45, 177, 29, 0, 0, 13, "Asia/Anadyr"},
    {"Анапа", 44, 54, 37, 19, 0, 0, 3, "Europe/Moscow"},
    {"Ангарск", 52, 32, 103, 53, 0, 0, 8, "Asia/Irkutsk"},
    {"Апатиты", 67, 34, 33, 24, 0, 0, 3, "Europe/Moscow"},
    {"Армавир", 44, 59, 41, 7, 0, 0, 3, "Europe/Moscow"},
    {"Арсеньев", 44, 10, 133, 16, 0, 0, 10, "Asia/Vladivostok"},
    {"Артем", 43, 21, 132, 11, 0, 0, 10, "Asia/Vladivostok"},
    {"Архангельск", 64, 33, 40, 32, 0, 0, 3, "Europe/Moscow"},
    {"Асбест", 57, 0, 61, 28, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Астрахань", 46, 21, 48, 2, 0, 0, 4, "Europe/Astrakhan"},
    {"Балашиха", 55, 48, 37, 56, 0, 0, 3, "Europe/Moscow"},
    {"Белгород", 50, 36, 36, 35, 0, 0, 3, "Europe/Moscow"},
    {"Беломорск", 64, 31, 34, 46, 0, 0, 3, "Europe/Moscow"},
    {"Березники", 59, 24, 56, 48, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Бийск", 52, 32, 85, 13, 0, 0, 7, "Asia/Barnaul"},
    {"Биробиджан", 48, 48, 132, 57, 0, 0, 10, "Asia/Vladivostok"},
    {"Благовещенск", 50, 16, 127, 32, 0, 0, 9, "Asia/Yakutsk"},
    {"Большой Камень", 43, 7, 132, 21, 0, 0, 10, "Asia/Vladivostok"},
    {"Борисоглебск", 51, 22, 42, 5, 0, 0, 3, "Europe/Moscow"},
    {"Братск", 56, 9, 101, 37, 0, 0, 8, "Asia/Irkutsk"},
    {"Бронницы", 55, 25, 38, 16, 0, 0, 3, "Europe/Moscow"},
    {"Брянск", 53, 15, 34, 22, 0, 0, 3, "Europe/Moscow"},
    {"Ванино", 49, 5, 140, 15, 0, 0, 10, "Asia/Vladivostok"},
    {"Великие Луки", 56, 20, 30, 32, 0, 0, 3, "Europe/Moscow"},
    {"Великий Устюг", 60, 46, 46, 18, 0, 0, 3, "Europe/Moscow"},
    {"Верхняя Салда", 58, 3, 60, 33, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Владикавказ", 43, 2, 44, 40, 0, 0, 3, "Europe/Moscow"},
    {"Владимир", 56, 8, 40, 24, 0, 0, 3, "Europe/Moscow"},
    {"Волгоград", 48, 43, 44, 30, 0, 0, 3, "Europe/Volgograd"},
    {"Волгодонск", 47, 31, 42, 9, 0, 0, 3, "Europe/Moscow"},
    {"Волжск", 55, 52, 48, 21, 0, 0, 3, "Europe/Moscow"},
    {"Вологда", 59, 13, 39, 54, 0, 0, 3, "Europe/Moscow"},
    {"Волхов", 59, 55, 32, 20, 0, 0, 3, "Europe/Moscow"},
    {"Воронеж", 51, 40, 39, 12, 0, 0, 3, "Europe/Moscow"},
    {"Воскресенск", 55, 19, 38, 41, 0, 0, 3, "Europe/Moscow"},
    {"Воткинск", 57, 3, 53, 59, 0, 0, 4, "Europe/Samara"},
    {"Всеволожск", 60, 1, 30, 40, 0, 0, 3, "Europe/Moscow"},
    {"Выборг", 60, 43, 28, 46, 0, 0, 3, "Europe/Moscow"},
    {"Вязьма", 55, 13, 34, 18, 0, 0, 3, "Europe/Moscow"},
    {"Гаврильв Ям", 57, 18, 39, 51, 0, 0, 3, "Europe/Moscow"},
    {"Геленджик", 44, 34, 38, 5, 0, 0, 3, "Europe/Moscow"},
    {"Георгиевск", 44, 9, 43, 28, 0, 0, 3, "Europe/Moscow"},
    {"Голицино", 55, 37, 36, 59, 0, 0, 3, "Europe/Moscow"},
    {"Губкин", 51, 17, 37, 33, 0, 0, 3, "Europe/Moscow"},
    {"Гусь-Хрустальный", 55, 37, 40, 40, 0, 0, 3, "Europe/Moscow"},
    {"Дальнегорск", 44, 33, 135, 34, 0, 0, 10, "Asia/Vladivostok"},
    {"Дальнереченск", 45, 56, 133, 44, 0, 0, 10, "Asia/Vladivostok"},
    {"Дзержинск", 56, 14, 43, 28, 0, 0, 3, "Europe/Moscow"},
    {"Димитровград", 54, 13, 49, 37, 0, 0, 4, "Europe/Ulyanovsk"},
    {"Долгопрудный", 55, 56, 37, 30, 0, 0, 3, "Europe/Moscow"},
    {"Дубна", 56, 44, 37, 10, 0, 0, 3, "Europe/Moscow"},
    {"Дудинка", 69, 24, 86, 11, 0, 0, 7, "Asia/Krasnoyarsk"},
    {"Ейск", 46, 43, 38, 17, 0, 0, 3, "Europe/Moscow"},
    {"Елабуга", 55, 46, 52, 4, 0, 0, 3, "Europe/Moscow"},
    {"Елец", 52, 37, 38, 30, 0, 0, 3, "Europe/Moscow"},
    {"Елизово", 53, 11, 158, 23, 0, 0, 12, "Asia/Kamchatka"},
    {"Железногорск", 52, 20, 35, 22, 0, 0, 3, "Europe/Moscow"},
    {"Жуковский", 55, 36, 38, 7, 0, 0, 3, "Europe/Moscow"},
    {"Зарубино", 42, 38, 131, 5, 0, 0, 10, "Asia/Vladivostok"},
    {"Звенигород", 55, 44, 36, 51, 0, 0, 3, "Europe/Moscow"},
    {"Зеленогорск", 60, 12, 29, 42, 0, 0, 3, "Europe/Moscow"},
    {"Зеленоград", 55, 59, 37, 11, 0, 0, 3, "Europe/Moscow"},
    {"Зеленодольск", 55, 51, 48, 31, 0, 0, 3, "Europe/Moscow"},
    {"Златоуст", 55, 10, 59, 40, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Иваново", 57, 0, 40, 59, 0, 0, 3, "Europe/Moscow"},
    {"Ивано-Франковск", 48, 55, 24, 43, 0, 0, 2, "Europe/Kyiv"},
    {"Ивантеевка", 55, 58, 37, 55, 0, 0, 3, "Europe/Moscow"},
    {"Ижевск", 56, 51, 53, 12, 0, 0, 4, "Europe/Samara"},
    {"Иркутск", 52, 16, 104, 20, 0, 0, 8, "Asia/Irkutsk"},
    {"Ишим", 56, 7, 69, 29, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Йошкар-Ола", 56, 38, 47, 53, 0, 0, 3, "Europe/Moscow"},
    {"Кавалерово", 44, 16, 135, 3, 0, 0, 10, "Asia/Vladivostok"},
    {"Казань", 55, 47, 49, 7, 0, 0, 3, "Europe/Moscow"},
    {"Калининград", 54, 43, 20, 30, 0, 0, 3, "Europe/Kaliningrad"},
    {"Калуга", 54, 31, 36, 16, 0, 0, 3, "Europe/Moscow"},
    {"Каменск-Уральский", 56, 25, 61, 55, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Камень-Рыболов", 44, 46, 132, 2, 0, 0, 10, "Asia/Vladivostok"},
    {"Караганда", 49, 48, 73, 6, 0, 0, 5, "Asia/Almaty"},
    {"Карталы", 53, 3, 60, 39, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Кемерово", 55, 21, 86, 5, 0, 0, 7, "Asia/Novokuznetsk"},
    {"Кинешма", 57, 26, 42, 10, 0, 0, 3, "Europe/Moscow"},
    {"Кириши", 59, 27, 32, 1, 0, 0, 3, "Europe/Moscow"},
    {"Киров", 58, 36, 49, 40, 0, 0, 3, "Europe/Kirov"},
    {"Кирово-Чепецк", 58, 33, 50, 3, 0, 0, 3, "Europe/Kirov"},
    {"Кисловодск", 43, 54, 42, 43, 0, 0, 3, "Europe/Moscow"},
    {"Коломна", 55, 5, 38, 47, 0, 0, 3, "Europe/Moscow"},
    {"Комсомольск-на-Амуре", 50, 33, 137, 0, 0, 0, 10, "Asia/Vladivostok"},
    {"Костомукша", 64, 35, 30, 36, 0, 0, 3, "Europe/Moscow"},
    {"Кострома", 57, 46, 40, 56, 0, 0, 3, "Europe/Moscow"},
    {"Красногорск", 55, 50, 37, 20, 0, 0, 3, "Europe/Moscow"},
    {"Краснодар", 45, 2, 38, 59, 0, 0, 3, "Europe/Moscow"},
    {"Красноярск", 56, 1, 92, 52, 0, 0, 7, "Asia/Krasnoyarsk"},
    {"Кронштадт", 59, 59, 29, 46, 0, 0, 3, "Europe/Moscow"},
    {"Кропоткин", 45, 26, 40, 34, 0, 0, 3, "Europe/Moscow"},
    {"Кумертау", 52, 46, 55, 47, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Курган", 55, 26, 65, 20, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Курск", 51, 44, 36, 11, 0, 0, 3, "Europe/Moscow"},
    {"Кызыл", 51, 43, 94, 27, 0, 0, 7, "Asia/Krasnoyarsk"},
    {"Лазо", 43, 23, 133, 54, 0, 0, 10, "Asia/Vladivostok"},
    {"Лесозаводск", 45, 29, 133, 24, 0, 0, 10, "Asia/Vladivostok"},
    {"Липецк", 52, 37, 39, 36, 0, 0, 3, "Europe/Moscow"},
    {"Лучегорск", 46, 29, 134, 13, 0, 0, 10, "Asia/Vladivostok"},
    {"Лыткарино", 55, 35, 37, 54, 0, 0, 3, "Europe/Moscow"},
    {"Люберцы", 55, 41, 37, 54, 0, 0, 3, "Europe/Moscow"},
    {"Магадан", 59, 34, 150, 48, 0, 0, 11, "Asia/Magadan"},
    {"Магнитогорск", 53, 25, 59, 3, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Майкоп", 44, 36, 40, 6, 0, 0, 3, "Europe/Moscow"},
    {"Малоярославец", 55, 1, 36, 28, 0, 0, 3, "Europe/Moscow"},
    {"Махачкала", 42, 59, 47, 30, 0, 0, 3, "Europe/Moscow"},
    {"Медвежьегорск", 62, 55, 34, 27, 0, 0, 3, "Europe/Moscow"},
    {"Междуреченск", 53, 42, 88, 4, 0, 0, 7, "Asia/Novokuznetsk"},
    {"Менделеевск", 55, 54, 52, 19, 0, 0, 3, "Europe/Moscow"},
    {"Миасс", 55, 3, 60, 6, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Миллерово", 48, 55, 40, 24, 0, 0, 3, "Europe/Moscow"},
    {"Минеральные Воды", 44, 13, 43, 8, 0, 0, 3, "Europe/Moscow"},
    {"Мичуринск", 52, 54, 40, 30, 0, 0, 3, "Europe/Moscow"},
    {"Мурманск", 68, 58, 33, 5, 0, 0, 3, "Europe/Moscow"},
    {"Муром", 55, 34, 42, 3, 0, 0, 3, "Europe/Moscow"},
    {"Мытищи", 55, 55, 37, 44, 0, 0, 3, "Europe/Moscow"},
    {"Набережные Челны", 55, 43, 52, 24, 0, 0, 3, "Europe/Moscow"},
    {"Надым", 65, 32, 72, 31, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Нальчик", 43, 29, 43, 37, 0, 0, 3, "Europe/Moscow"},
    {"Находка", 42, 49, 132, 53, 0, 0, 10, "Asia/Vladivostok"},
    {"Невинномысск", 44, 38, 41, 57, 0, 0, 3, "Europe/Moscow"},
    {"Нефтекамск", 56, 5, 54, 15, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Нефтеюганск", 61, 6, 72, 36, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Нижневартовск", 60, 56, 76, 34, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Нижнекамск", 55, 38, 51, 49, 0, 0, 3, "Europe/Moscow"},
    {"Нижний Новгород", 56, 20, 44, 0, 0, 0, 3, "Europe/Moscow"},
    {"Нижний Тагил", 57, 55, 59, 58, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Николаевск-на-Амуре", 53, 8, 140, 44, 0, 0, 10, "Asia/Vladivostok"},
    {"Николаевск", 50, 2, 45, 28, 0, 0, 3, "Europe/Volgograd"},
    {"Новгород", 58, 31, 31, 17, 0, 0, 3, "Europe/Moscow"},
    {"Новокузнецк", 53, 45, 87, 7, 0, 0, 7, "Asia/Novokuznetsk"},
    {"Новороссийск", 44, 43, 37, 46, 0, 0, 3, "Europe/Moscow"},
    {"Новочеркасск", 47, 25, 40, 6, 0, 0, 3, "Europe/Moscow"},
    {"Новый Уренгой", 66, 5, 76, 41, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Норильск", 69, 21, 88, 12, 0, 0, 7, "Asia/Krasnoyarsk"},
    {"Ноябрьск", 63, 12, 75, 27, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Нягань", 62, 8, 65, 23, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Обнинск", 55, 6, 36, 37, 0, 0, 3, "Europe/Moscow"},
    {"Одинцово", 55, 41, 37, 17, 0, 0, 3, "Europe/Moscow"},
    {"Ольга", 43, 44, 135, 17, 0, 0, 10, "Asia/Vladivostok"},
    {"Омск", 54, 59, 73, 22, 0, 0, 6, "Asia/Omsk"},
    {"Онега", 63, 55, 38, 5, 0, 0, 3, "Europe/Moscow"},
    {"Орел", 52, 58, 36, 4, 0, 0, 3, "Europe/Moscow"},
    {"Оренбург", 51, 47, 55, 6, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Орск", 51, 12, 58, 34, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Партизанск", 43, 8, 133, 8, 0, 0, 10, "Asia/Vladivostok"},
    {"Пенза", 53, 12, 45, 0, 0, 0, 3, "Europe/Moscow"},
    {"Первоуральск", 56, 54, 59, 57, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Переславль-Залесский", 56, 44, 38, 51, 0, 0, 3, "Europe/Moscow"},
    {"Пермь", 58, 0, 56, 15, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Петрозаводск", 61, 47, 34, 21, 0, 0, 3, "Europe/Moscow"},
    {"Петропавловск-Камчатский", 53, 1, 158, 39, 0, 0, 12, "Asia/Kamchatka"},
    {"Пограничный", 44, 25, 131, 23, 0, 0, 10, "Asia/Vladivostok"},
    {"Подольск", 55, 26, 37, 33, 0, 0, 3, "Europe/Moscow"},
    {"Покровка", 43, 57, 131, 26, 0, 0, 10, "Asia/Vladivostok"},
    {"Полевской", 56, 27, 60, 11, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Псков", 57, 49, 28, 20, 0, 0, 3, "Europe/Moscow"},
    {"Пущино", 54, 50, 37, 38, 0, 0, 3, "Europe/Moscow"},
    {"Пятигорск", 44, 3, 43, 4, 0, 0, 3, "Europe/Moscow"},
    {"Радужный", 62, 8, 77, 28, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Ревда", 56, 48, 59, 55, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Ржев", 56, 16, 34, 20, 0, 0, 3, "Europe/Moscow"},
    {"Ростов-на-Дону", 47, 14, 39, 43, 0, 0, 3, "Europe/Moscow"},
    {"Рубцовск", 51, 31, 81, 13, 0, 0, 7, "Asia/Barnaul"},
    {"Русский", 43, 0, 131, 48, 0, 0, 10, "Asia/Vladivostok"},
    {"Рязань", 54, 38, 39, 44, 0, 0, 3, "Europe/Moscow"},
    {"Салехард", 66, 32, 66, 36, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Самара", 53, 12, 50, 9, 0, 0, 4, "Europe/Samara"},
    {"Саранск", 54, 11, 45, 11, 0, 0, 3, "Europe/Moscow"},
    {"Саратов", 51, 32, 46, 1, 0, 0, 4, "Europe/Saratov"},
    {"Сасово", 54, 21, 41, 55, 0, 0, 3, "Europe/Moscow"},
    {"Себеж", 56, 17, 28, 29, 0, 0, 3, "Europe/Moscow"},
    {"Северодвинск", 64, 34, 39, 50, 0, 0, 3, "Europe/Moscow"},
    {"Сегежа", 63, 44, 34, 19, 0, 0, 3, "Europe/Moscow"},
    {"Семикаракорск", 47, 31, 40, 49, 0, 0, 3, "Europe/Moscow"},
    {"Серов", 59, 36, 60, 35, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Серпухов", 54, 55, 37, 25, 0, 0, 3, "Europe/Moscow"},
    {"Сестрорецк", 60, 6, 29, 58, 0, 0, 3, "Europe/Moscow"},
    {"Славянка", 42, 52, 131, 23, 0, 0, 10, "Asia/Vladivostok"},
    {"Смоленск", 54, 47, 32, 3, 0, 0, 3, "Europe/Moscow"},
    {"Советская Гавань", 48, 58, 140, 17, 0, 0, 10, "Asia/Vladivostok"},
    {"Солнечногорск", 56, 11, 36, 59, 0, 0, 3, "Europe/Moscow"},
    {"Сосновый Бор", 59, 54, 29, 5, 0, 0, 3, "Europe/Moscow"},
    {"Сочи", 43, 35, 39, 43, 0, 0, 3, "Europe/Moscow"},
    {"Спасск-Дальний", 44, 36, 132, 49, 0, 0, 10, "Asia/Vladivostok"},
    {"Ставрополь", 45, 3, 41, 58, 0, 0, 3, "Europe/Moscow"},
    {"Старая Русса", 58, 0, 31, 21, 0, 0, 3, "Europe/Moscow"},
    {"Старый Оскол", 51, 18, 37, 50, 0, 0, 3, "Europe/Moscow"},
    {"Стерлитамак", 53, 38, 55, 57, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Сургут", 61, 15, 73, 24, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Сызрань", 53, 9, 48, 28, 0, 0, 4, "Europe/Samara"},
    {"Сыктывкар", 61, 40, 50, 49, 0, 0, 3, "Europe/Moscow"},
    {"Таганрог", 47, 13, 38, 54, 0, 0, 3, "Europe/Moscow"},
    {"Тамбов", 52, 43, 41, 27, 0, 0, 3, "Europe/Moscow"},
    {"Таруса", 54, 43, 37, 11, 0, 0, 3, "Europe/Moscow"},
    {"Тверь", 56, 52, 35, 55, 0, 0, 3, "Europe/Moscow"},
    {"Терней", 45, 3, 136, 37, 0, 0, 10, "Asia/Vladivostok"},
    {"Тольятти", 53, 31, 49, 25, 0, 0, 4, "Europe/Samara"},
    {"Томск", 56, 30, 84, 58, 0, 0, 7, "Asia/Tomsk"},
    {"Троицк", 55, 29, 37, 18, 0, 0, 3, "Europe/Moscow"},
    {"Туапсе", 44, 6, 39, 5, 0, 0, 3, "Europe/Moscow"},
    {"Тула", 54, 12, 37, 37, 0, 0, 3, "Europe/Moscow"},
    {"Тюмень", 57, 9, 65, 32, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Улан-Удэ", 51, 50, 107, 36, 0, 0, 8, "Asia/Irkutsk"},
    {"Ульяновск", 54, 19, 48, 24, 0, 0, 4, "Europe/Ulyanovsk"},
    {"Усинск", 65, 59, 57, 32, 0, 0, 3, "Europe/Moscow"},
    {"Уссурийск", 43, 48, 131, 57, 0, 0, 10, "Asia/Vladivostok"},
    {"Устъ-Лабинск", 45, 13, 39, 41, 0, 0, 3, "Europe/Moscow"},
    {"Усть-Каменогорск", 49, 57, 82, 37, 0, 0, 5, "Asia/Almaty"},
    {"Уфа", 54, 44, 55, 58, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Ухта", 63, 34, 53, 41, 0, 0, 3, "Europe/Moscow"},
    {"Фрязино", 55, 58, 38, 3, 0, 0, 3, "Europe/Moscow"},
    {"Хабаровск", 48, 29, 135, 5, 0, 0, 10, "Asia/Vladivostok"},
    {"Ханты-Мансийск", 61, 0, 69, 1, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Хасан", 42, 26, 130, 39, 0, 0, 10, "Asia/Vladivostok"},
    {"Химки", 55, 53, 37, 26, 0, 0, 3, "Europe/Moscow"},
    {"Холмск", 47, 3, 142, 3, 0, 0, 11, "Asia/Sakhalin"},
    {"Хороль", 44, 26, 132, 4, 0, 0, 10, "Asia/Vladivostok"},
    {"Чебаркуль", 54, 59, 60, 22, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Чебоксары", 56, 8, 47, 15, 0, 0, 3, "Europe/Moscow"},
    {"Челябинск", 55, 10, 61, 24, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Черкесск", 44, 14, 42, 3, 0, 0, 3, "Europe/Moscow"},
    {"Черниговка", 44, 20, 132, 34, 0, 0, 10, "Asia/Vladivostok"},
    {"Черноголовка", 56, 0, 38, 22, 0, 0, 3, "Europe/Moscow"},
    {"Чернушка", 56, 31, 56, 5, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Черняховск", 54, 38, 21, 49, 0, 0, 2, "Europe/Kaliningrad"},
    {"Чита", 52, 2, 113, 30, 0, 0, 9, "Asia/Chita"},
    {"Шадринск", 56, 5, 63, 38, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Шатура", 55, 34, 39, 32, 0, 0, 3, "Europe/Moscow"},
    {"Шахты", 47, 42, 40, 13, 0, 0, 3, "Europe/Moscow"},
    {"Щелково", 55, 55, 38, 0, 0, 0, 3, "Europe/Moscow"},
    {"Электросталь", 55, 47, 38, 27, 0, 0, 3, "Europe/Moscow"},
    {"Элиста", 46, 18, 44, 15, 0, 0, 3, "Europe/Moscow"},
    {"Энгельс", 51, 30, 46, 7, 0, 0, 4, "Europe/Saratov"},
    {"Южно-Сахалинск", 46, 57, 142, 44, 0, 0, 11, "Asia/Sakhalin"},
    {"Южно-Уральск", 54, 27, 61, 15, 0, 0, 5, "Asia/Yekaterinburg"},
    {"Юрга", 55, 43, 84, 53, 0, 0, 7, "Asia/Novokuznetsk"},
    {"Якутск", 62, 0, 129, 40, 0, 0, 9, "Asia/Yakutsk"},
    {"Ярославль", 57, 37, 39, 52, 0, 0, 3, "Europe/Moscow"},
};
// clang-format on

// clang-format off
constexpr AtlasRow kCis[] = {
    {"Актау", 43, 39, 51, 12, 0, 0, 5, "Asia/Aqtau"},
    {"Актюбинск", 50, 17, 57, 10, 0, 0, 5, "Asia/Aqtobe"},
    {"Алма-Ата", 43, 15, 76, 55, 0, 0, 5, "Asia/Almaty"},
    {"Андижан", 40, 47, 72, 21, 0, 0, 5, "Asia/Tashkent"},
    {"Ашхабад", 37, 57, 58, 23, 0, 0, 5, "Asia/Ashgabat"},
    {"Баку", 40, 23, 49, 51, 0, 0, 4, "Asia/Baku"},
    {"Барнаул", 53, 21, 83, 46, 0, 0, 7, "Asia/Barnaul"},
    {"Батуми", 41, 39, 41, 38, 0, 0, 4, "Asia/Tbilisi"},
    {"Бишкек", 42, 52, 74, 36, 0, 0, 6, "Asia/Bishkek"},
    {"Бобруйск", 53, 8, 29, 14, 0, 0, 3, "Europe/Minsk"},
    {"Брест", 52, 6, 23, 42, 0, 0, 3, "Europe/Minsk"},
    {"Бухара", 39, 46, 64, 25, 0, 0, 5, "Asia/Samarkand"},
    {"Вильнюс", 54, 41, 25, 17, 0, 0, 2, "Europe/Vilnius"},
    {"Винница", 49, 14, 28, 29, 0, 0, 2, "Europe/Kyiv"},
    {"Витебск", 55, 12, 30, 12, 0, 0, 3, "Europe/Minsk"},
    {"Гомель", 52, 26, 30, 59, 0, 0, 3, "Europe/Minsk"},
    {"Джезказган", 47, 47, 67, 43, 0, 0, 5, "Asia/Almaty"},
    {"Днепропетровск", 48, 28, 35, 3, 0, 0, 2, "Europe/Kyiv"},
    {"Донецк", 48, 0, 37, 48, 0, 0, 3, "Europe/Kyiv"},
    {"Душанбе", 38, 33, 68, 47, 0, 0, 5, "Asia/Dushanbe"},
    {"Ереван", 40, 11, 44, 31, 0, 0, 4, "Asia/Yerevan"},
    {"Житомир", 50, 15, 28, 40, 0, 0, 2, "Europe/Kyiv"},
    {"Караганда", 49, 48, 73, 6, 0, 0, 5, "Asia/Almaty"},
    {"Каунас", 54, 54, 23, 54, 0, 0, 2, "Europe/Vilnius"},
    {"Керчь", 45, 21, 36, 28, 0, 0, 3, "Europe/Simferopol"},
    {"Кзыл-Орда", 44, 51, 65, 31, 0, 0, 5, "Asia/Qyzylorda"},
    {"Кировоград", 48, 31, 32, 16, 0, 0, 2, "Europe/Kyiv"},
    {"Киев", 50, 26, 30, 31, 0, 0, 3, "Europe/Kyiv"},
    {"Кишинев", 47, 1, 28, 50, 0, 0, 2, "Europe/Chisinau"},
    {"Клайпеда", 55, 43, 21, 8, 0, 0, 2, "Europe/Vilnius"},
    {"Кокчетав", 53, 17, 69, 23, 0, 0, 5, "Asia/Almaty"},
    {"Кустанай", 53, 13, 63, 37, 0, 0, 5, "Asia/Qostanay"},
    {"Львов", 49, 50, 24, 2, 0, 0, 2, "Europe/Kyiv"},
    {"Минск", 53, 54, 27, 34, 0, 0, 3, "Europe/Minsk"},
    {"Могилев", 53, 54, 30, 20, 0, 0, 3, "Europe/Minsk"},
    {"Николаев", 46, 58, 32, 0, 0, 0, 2, "Europe/Kyiv"},
    {"Нукус", 42, 28, 59, 36, 0, 0, 5, "Asia/Samarkand"},
    {"Одесса", 46, 29, 30, 44, 0, 0, 2, "Europe/Kyiv"},
    {"Ош", 40, 32, 72, 48, 0, 0, 6, "Asia/Bishkek"},
    {"Петропавловск", 54, 52, 69, 9, 0, 0, 5, "Asia/Almaty"},
    {"Рига", 56, 57, 24, 6, 0, 0, 2, "Europe/Riga"},
    {"Самарканд", 39, 39, 66, 58, 0, 0, 5, "Asia/Samarkand"},
    {"Севастополь", 44, 36, 33, 32, 0, 0, 3, "Europe/Simferopol"},
    {"Семипалатинск", 50, 25, 80, 15, 0, 0, 5, "Asia/Almaty"},
    {"Симферополь", 44, 57, 34, 6, 0, 0, 3, "Europe/Simferopol"},
    {"Сухуми", 43, 0, 41, 1, 0, 0, 3, "Asia/Tbilisi"},
    {"Талды-Курган", 45, 1, 78, 22, 0, 0, 5, "Asia/Almaty"},
    {"Таллин", 59, 26, 24, 45, 0, 0, 2, "Europe/Tallinn"},
    {"Тарту", 58, 23, 26, 43, 0, 0, 2, "Europe/Tallinn"},
    {"Ташкент", 41, 20, 69, 18, 0, 0, 7, "Asia/Tashkent"},
    {"Ташауз", 41, 50, 59, 58, 0, 0, 5, "Asia/Ashgabat"},
    {"Тбилиси", 41, 43, 44, 47, 0, 0, 4, "Asia/Tbilisi"},
    {"Уральск", 51, 14, 51, 22, 0, 0, 5, "Asia/Oral"},
    {"Харьков", 50, 0, 36, 14, 0, 0, 2, "Europe/Kyiv"},
    {"Чарджоу", 39, 5, 63, 34, 0, 0, 5, "Asia/Ashgabat"},
    {"Черновцы", 48, 18, 25, 56, 0, 0, 2, "Europe/Kyiv"},
    {"Чимкент", 42, 18, 69, 36, 0, 0, 6, "Asia/Almaty"},
};
// clang-format on

// clang-format off
constexpr AtlasRow kEurope[] = {
    {"Амстердам", 52, 21, 4, 55, 0, 0, 1, "Europe/Amsterdam"},
    {"Анкара", 39, 56, 32, 51, 0, 0, 2, "Europe/Istanbul"},
    {"Афины", 37, 59, 23, 44, 0, 0, 2, "Europe/Athens"},
    {"Барселона", 41, 23, 2, 11, 0, 0, 1, "Europe/Madrid"},
    {"Берлин", 52, 31, 13, 24, 0, 0, 1, "Europe/Berlin"},
    {"Белград", 44, 48, 20, 28, 0, 0, 1, "Europe/Belgrade"},
    {"Берн", 46, 55, 7, 28, 0, 0, 1, "Europe/Zurich"},
    {"Брюссель", 50, 50, 4, 20, 0, 0, 1, "Europe/Brussels"},
    {"Будапешт", 47, 30, 19, 5, 0, 0, 1, "Europe/Budapest"},
    {"Бухарест", 44, 26, 26, 6, 0, 0, 2, "Europe/Bucharest"},
    {"Варшава", 52, 15, 21, 0, 0, 0, 1, "Europe/Warsaw"},
    {"Вена", 48, 12, 16, 22, 0, 0, 1, "Europe/Vienna"},
    {"Гамбург", 53, 33, 10, 0, 0, 0, 1, "Europe/Berlin"},
    {"Дублин", 53, 21, 6, 16, 1, 0, 0, "Europe/Dublin"},
    {"Копенгаген", 55, 40, 12, 35, 0, 0, 1, "Europe/Copenhagen"},
    {"Лиссабон", 38, 43, 9, 8, 1, 0, 0, "Europe/Lisbon"},
    {"Лондон", 51, 30, 0, 7, 1, 0, 0, "Europe/London"},
    {"Мадрид", 40, 24, 3, 41, 1, 0, 1, "Europe/Madrid"},
    {"Милан", 45, 28, 9, 12, 0, 0, 1, "Europe/Rome"},
    {"Мюнхен", 48, 9, 11, 35, 0, 0, 1, "Europe/Berlin"},
    {"Неаполь", 40, 50, 14, 15, 0, 0, 1, "Europe/Rome"},
    {"Осло", 59, 55, 10, 45, 0, 0, 1, "Europe/Oslo"},
    {"Париж", 48, 52, 2, 20, 0, 0, 1, "Europe/Paris"},
    {"Прага", 50, 5, 14, 28, 0, 0, 1, "Europe/Prague"},
    {"Рим", 41, 54, 12, 29, 0, 0, 1, "Europe/Rome"},
    {"София", 42, 41, 23, 19, 0, 0, 2, "Europe/Sofia"},
    {"Стамбул", 41, 1, 28, 57, 0, 0, 2, "Europe/Istanbul"},
    {"Стокгольм", 59, 20, 18, 3, 0, 0, 1, "Europe/Stockholm"},
    {"Тирана", 41, 19, 19, 49, 0, 0, 1, "Europe/Tirane"},
    {"Хельсинки", 60, 10, 24, 56, 0, 0, 2, "Europe/Helsinki"},
};
// clang-format on

// clang-format off
constexpr AtlasRow kIndia[] = {
    {"Агра", 27, 11, 78, 1, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Ахмадабад", 23, 2, 72, 37, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Бангалор", 12, 59, 77, 35, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Бомбей (Мумбаи)", 18, 58, 72, 50, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Бхопал", 23, 16, 77, 24, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Бхубанешвар", 20, 14, 85, 50, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Вадодара", 22, 18, 73, 12, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Варанаси", 25, 20, 83, 0, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Вриндаван", 27, 35, 77, 42, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Горакхпур", 26, 45, 83, 22, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Дели", 28, 40, 77, 13, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Джайпур", 26, 55, 75, 49, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Калькутта", 22, 34, 88, 22, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Канпур", 26, 28, 80, 21, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Лакхнау", 26, 51, 80, 55, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Мадрас", 13, 5, 80, 17, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Нагпур", 21, 9, 79, 6, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Патна", 25, 36, 85, 7, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Пуна", 18, 32, 73, 52, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Ранчи", 23, 21, 85, 20, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Сринагар", 34, 5, 74, 49, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Сурат", 21, 10, 72, 50, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Хайдерабад", 17, 23, 78, 28, 0, 0, 5.5f, "Asia/Kolkata"},
    {"Чандигарх", 30, 44, 76, 47, 0, 0, 5.5f, "Asia/Kolkata"},
};
// clang-format on

// Greenwich and a grid of reference points, each named by its latitude,
// longitude and zone as first published (the names are kept as users know
// them even where the zone in the name differs from the stored one).
// clang-format off
constexpr AtlasRow kSampleGrid[] = {
    {"Гринвич", 51, 29, 0, 0, 0, 0, 0, "Europe/London"},
    {"0п0_0e0_0z", 0, 0, 0, 0, 0, 0, 0},
    {"40п0_0e0_0z", 40, 0, 0, 0, 0, 0, 0},
    {"50п0_30e0_3z", 50, 0, 30, 0, 0, 0, 3},
    {"50п0_60e0_5z", 50, 0, 60, 0, 0, 0, 5},
    {"50п0_90e0_7z", 50, 0, 90, 0, 0, 0, 7},
    {"50п0_120e0_9z", 50, 0, 120, 0, 0, 0, 9},
    {"40п0_75w0_9z", 40, 0, 75, 0, 1, 0, -5},
    {"35п0_115w0_9z", 35, 0, 115, 0, 1, 0, -8},
};
// clang-format on

// clang-format off
constexpr AtlasRow kUsa[] = {
    {"Вашингтон", 38, 53, 77, 2, 1, 0, -5, "America/New_York"},
    {"Детройт", 42, 20, 83, 3, 1, 0, -5, "America/Detroit"},
    {"Лос-Анжелес", 34, 3, 118, 15, 1, 0, -8, "America/Los_Angeles"},
    {"Нью-Йорк", 40, 43, 74, 0, 1, 0, -5, "America/New_York"},
    {"Сан-Диего", 32, 43, 117, 9, 1, 0, -8, "America/Los_Angeles"},
    {"Сан-Франциско", 37, 47, 122, 25, 1, 0, -8, "America/Los_Angeles"},
    {"Чикаго", 41, 52, 87, 38, 1, 0, -6, "America/Chicago"},
    {"Филадельфия", 39, 57, 75, 10, 1, 0, -5, "America/New_York"},
    {"Финикс", 33, 27, 112, 4, 1, 0, -7, "America/Phoenix"},
    {"Хьюстон", 29, 46, 95, 22, 1, 0, -6, "America/Chicago"},
};
// clang-format on

// The sample grid led by a city of the continent.
// clang-format off
constexpr AtlasRow kAmerica[] = {
    {"Рио-де-Жанейро", 22, 54, 43, 12, 1, 1, -3, "America/Sao_Paulo"},
    kSampleGrid[1], kSampleGrid[2], kSampleGrid[3], kSampleGrid[4],
    kSampleGrid[5], kSampleGrid[6], kSampleGrid[7], kSampleGrid[8],
};
// clang-format on

// clang-format off
constexpr AtlasRow kAfrica[] = {
    {"Кейптаун", 33, 55, 18, 25, 0, 1, 2, "Africa/Johannesburg"},
    kSampleGrid[1], kSampleGrid[2], kSampleGrid[3], kSampleGrid[4],
    kSampleGrid[5], kSampleGrid[6], kSampleGrid[7], kSampleGrid[8],
};
// clang-format on

static_assert(std::size(kRussia) == 252);
static_assert(std::size(kCis) == 57);
static_assert(std::size(kEurope) == 30);
static_assert(std::size(kIndia) == 24);
static_assert(std::size(kSampleGrid) == 9);
static_assert(std::size(kUsa) == 10);

}  // namespace

// clang-format off
constexpr std::array<AtlasRegion, kAtlasRegionCount> kAtlasRegions = {{
    {"Россия", kRussia},
    {"СНГ", kCis},
    {"Европа", kEurope},
    {"Индия", kIndia},
    {"Китай", kSampleGrid},
    {"Азия", kSampleGrid},
    {"США", kUsa},
    {"Америка", kAmerica},
    {"Африка", kAfrica},
    {"Остальной мир", kSampleGrid},
}};
// clang-format on

}  // namespace tarkon
