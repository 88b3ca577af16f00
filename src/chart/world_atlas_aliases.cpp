// Former and foreign names of world places, and the catalogue's mistakes.
// Every alias names its place as the gazetteer writes it in Latin, with the
// country's ISO code; the atlas joins the alias to the most populous place of
// that name in that country, so an alias whose place the gazetteer lost finds
// nothing rather than a wrong place.
#include "chart/world_atlas_aliases.h"

namespace tarkon {
namespace {

constexpr PlaceAlias kPlaceAliases[] = {
    // Russia: the Soviet names of cities, and some older ones.
    {"Ленинград", "Saint Petersburg", "RU"},
    {"Leningrad", "Saint Petersburg", "RU"},
    {"Петроград", "Saint Petersburg", "RU"},
    {"Petrograd", "Saint Petersburg", "RU"},
    {"Свердловск", "Yekaterinburg", "RU"},
    {"Sverdlovsk", "Yekaterinburg", "RU"},
    {"Горький", "Nizhny Novgorod", "RU"},
    {"Gorky", "Nizhny Novgorod", "RU"},
    {"Калинин", "Tver'", "RU"},
    {"Kalinin", "Tver'", "RU"},
    {"Куйбышев", "Samara", "RU"},
    {"Kuybyshev", "Samara", "RU"},
    {"Сталинград", "Volgograd", "RU"},
    {"Stalingrad", "Volgograd", "RU"},
    {"Царицын", "Volgograd", "RU"},
    {"Молотов", "Perm", "RU"},
    {"Чкалов", "Orenburg", "RU"},
    {"Симбирск", "Ulyanovsk", "RU"},
    {"Орджоникидзе", "Vladikavkaz", "RU"},
    {"Устинов", "Izhevsk", "RU"},
    {"Брежнев", "Naberezhnye Chelny", "RU"},
    {"Андропов", "Rybinsk", "RU"},
    {"Ворошилов", "Ussuriysk", "RU"},
    {"Загорск", "Sergiyev Posad", "RU"},
    {"Кёнигсберг", "Kaliningrad", "RU"},
    {"Konigsberg", "Kaliningrad", "RU"},
    {"Вятка", "Kirov", "RU"},
    {"Екатеринодар", "Krasnodar", "RU"},
    {"Ставрополь-на-Волге", "Tolyatti", "RU"},
    // The other former Soviet republics.
    {"Фрунзе", "Bishkek", "KG"},
    {"Frunze", "Bishkek", "KG"},
    {"Сталинабад", "Dushanbe", "TJ"},
    {"Ленинабад", "Khujand", "TJ"},
    {"Алма-Ата", "Almaty", "KZ"},
    {"Alma-Ata", "Almaty", "KZ"},
    {"Целиноград", "Nur-Sultan", "KZ"},
    {"Акмолинск", "Nur-Sultan", "KZ"},
    {"Акмола", "Nur-Sultan", "KZ"},
    {"Астана", "Nur-Sultan", "KZ"},
    {"Astana", "Nur-Sultan", "KZ"},
    {"Гурьев", "Atyrau", "KZ"},
    {"Семипалатинск", "Semey", "KZ"},
    {"Semipalatinsk", "Semey", "KZ"},
    {"Шевченко", "Aktau", "KZ"},
    {"Джамбул", "Taraz", "KZ"},
    {"Чимкент", "Shymkent", "KZ"},
    {"Кзыл-Орда", "Kyzylorda", "KZ"},
    {"Ворошиловград", "Luhansk", "UA"},
    {"Днепропетровск", "Dnipro", "UA"},
    {"Dnepropetrovsk", "Dnipro", "UA"},
    {"Жданов", "Mariupol", "UA"},
    {"Кировоград", "Kropyvnytskyi", "UA"},
    {"Днепродзержинск", "Kamianske", "UA"},
    {"Артёмовск", "Bakhmut", "UA"},
    {"Kiev", "Kyiv", "UA"},
    {"Kharkov", "Kharkiv", "UA"},
    {"Lvov", "Lviv", "UA"},
    {"Лемберг", "Lviv", "UA"},
    {"Lemberg", "Lviv", "UA"},
    {"Kishinev", "Chisinau", "MD"},
    {"Гомель", "Homyel", "BY"},
    {"Gomel", "Homyel", "BY"},
    {"Вильно", "Vilnius", "LT"},
    {"Vilna", "Vilnius", "LT"},
    {"Таллинн", "Tallinn", "EE"},
    {"Тифлис", "Tbilisi", "GE"},
    {"Tiflis", "Tbilisi", "GE"},
    {"Кировабад", "Ganja", "AZ"},
    {"Ленинакан", "Gyumri", "AM"},
    {"Ванадзор", "Vanadzor", "AM"},  // the catalogue has its Soviet name, Кировакан
    // India, China and the rest of the world: the names Russian books used.
    {"Бомбей", "Mumbai", "IN"},
    {"Bombay", "Mumbai", "IN"},
    {"Мадрас", "Chennai", "IN"},
    {"Madras", "Chennai", "IN"},
    {"Калькутта", "Kolkata", "IN"},
    {"Calcutta", "Kolkata", "IN"},
    {"Бенгалуру", "Bengaluru", "IN"},
    {"Bangalore", "Bengaluru", "IN"},
    {"Poona", "Pune", "IN"},
    {"Бенарес", "Varanasi", "IN"},
    {"Benares", "Varanasi", "IN"},
    {"Peking", "Beijing", "CN"},
    {"Кантон", "Guangzhou", "CN"},
    {"Canton", "Guangzhou", "CN"},
    {"Сайгон", "Ho Chi Minh City", "VN"},
    {"Saigon", "Ho Chi Minh City", "VN"},
    {"Рангун", "Yangon", "MM"},
    {"Rangoon", "Yangon", "MM"},
    {"Константинополь", "Istanbul", "TR"},
    {"Constantinople", "Istanbul", "TR"},
    {"Данциг", "Gdansk", "PL"},
    {"Danzig", "Gdansk", "PL"},
    {"Бреслау", "Wroclaw", "PL"},
    {"Breslau", "Wroclaw", "PL"},
};

constexpr PlaceNameCorrection kPlaceNameCorrections[] = {
    {"Kozhikode", "IN", "Калькутта", "Кожикоде"},
    {"Luzhou", "CN", "Хэфэй", "Лучжоу"},
    {"Xinyang", "CN", "Цзинань", "Синьян"},
    {"Sano", "JP", "Сана", "Сано"},
};

constexpr CountryAlias kCountryAliases[] = {
    {"Великобритания", "GB"},
    {"Соединённые Штаты Америки", "US"},
    {"USA", "US"},
    {"UK", "GB"},
    {"Белоруссия", "BY"},
    {"Молдавия", "MD"},
    {"Киргизстан", "KG"},
    {"Таиланд", "TH"},
    {"Бирма", "MM"},
    {"Южная Корея", "KR"},
    {"Северная Корея", "KP"},
    {"ДР Конго", "CD"},
    {"Демократическая Республика Конго", "CD"},
    {"Македония", "MK"},
};

}  // namespace

std::span<const PlaceAlias> PlaceAliases() { return kPlaceAliases; }
std::span<const PlaceNameCorrection> PlaceNameCorrections() { return kPlaceNameCorrections; }
std::span<const CountryAlias> CountryAliases() { return kCountryAliases; }

}  // namespace tarkon
