#include "chart/gazetteer.h"

#include <geonames.h>
#include <libintl.h>
#include <locale.h>

#include <cstring>
#include <memory>
#include <optional>

#include "chart/message_catalogue.h"

namespace tarkon {
namespace {

constexpr const char* kDomain = "geonames";

// This file is compiled with Windows-1251 literals; the catalogue speaks UTF-8.
const char* Utf8Literal(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A message locale for this thread, switched on for a scope and back off at
// its end. Other threads and the process's own locale are untouched.
class ThreadMessageLocale {
 public:
  explicit ThreadMessageLocale(locale_t locale) : previous_(uselocale(locale)) {}
  ~ThreadMessageLocale() { uselocale(previous_); }
  ThreadMessageLocale(const ThreadMessageLocale&) = delete;
  ThreadMessageLocale& operator=(const ThreadMessageLocale&) = delete;

 private:
  locale_t previous_;
};

// A locale object freed at the end of its scope; null when the system lacks it.
class OwnedLocale {
 public:
  OwnedLocale(int mask, const char* name) : locale_(newlocale(mask, name, static_cast<locale_t>(nullptr))) {}
  ~OwnedLocale() {
    if (locale_ != nullptr) freelocale(locale_);
  }
  OwnedLocale(const OwnedLocale&) = delete;
  OwnedLocale& operator=(const OwnedLocale&) = delete;
  locale_t get() const { return locale_; }

 private:
  locale_t locale_;
};

std::string Text(const char* s) { return s != nullptr ? std::string(s) : std::string(); }

// The Russian catalogue answers under a message locale only if nothing else
// takes precedence: the LANGUAGE variable of the environment overrides it
// for any locale other than "C", so an English desktop (LANGUAGE=en_US:en)
// would get English or German names back. The catalogue's name of Russia
// tells which catalogue answered.
bool RussianCatalogueAnswers() { return std::strcmp(dgettext(kDomain, "RU"), Utf8Literal(u8"Россия")) == 0; }

// The Russian catalogue's file, where gettext would look for it.
std::string RussianCatalogueFile() {
  const char* dir = bindtextdomain(kDomain, nullptr);
  return std::string(dir != nullptr ? dir : "/usr/share/locale") + "/ru/LC_MESSAGES/" + kDomain + ".mo";
}

// The gazetteer keys its catalogue by the GeoNames id of a place, by
// "CC.admin1" for a first-level region and by the ISO code for a country,
// and falls back to the Latin name where the catalogue has no entry; a city
// is a tuple of (id, name, admin1 code, state, country code, country, zone,
// population, latitude, longitude).
constexpr const char* kCityTupleType = "(sssssssudd)";

struct CatalogueKeys {
  std::string place, state, country;
};

std::optional<CatalogueKeys> KeysOf(GeonamesCity* city) {
  if (!g_variant_is_of_type(city, G_VARIANT_TYPE(kCityTupleType))) return std::nullopt;
  const char* id = nullptr;
  const char* admin1 = nullptr;
  const char* code = nullptr;
  g_variant_get_child(city, 0, "&s", &id);
  g_variant_get_child(city, 2, "&s", &admin1);
  g_variant_get_child(city, 4, "&s", &code);
  return CatalogueKeys{Text(id), Text(code) + "." + Text(admin1), Text(code)};
}

std::string Translated(const MessageCatalogue& catalogue, const std::string& key, const std::string& latin) {
  const auto found = catalogue.find(key);
  return found != catalogue.end() ? found->second : latin;
}

// Frees a city of the gazetteer at the end of its scope.
struct CityDeleter {
  void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};
using CityPtr = std::unique_ptr<GeonamesCity, CityDeleter>;

}  // namespace

GazetteerReading ReadGazetteer(RussianNameSource prefer) {
  GazetteerReading reading;
  // The catalogue is UTF-8; without this gettext converts it to the codeset
  // of LC_CTYPE, which is "C" in a program that never called setlocale, and
  // the names come back transliterated ("Oblast` Madrid").
  bind_textdomain_codeset(kDomain, "UTF-8");
  const OwnedLocale latin(LC_ALL_MASK, "C");
  const OwnedLocale russian(LC_MESSAGES_MASK, "ru_RU.UTF-8");

  bool byLocale = false;
  if (prefer == RussianNameSource::kMessageLocale && russian.get() != nullptr) {
    const ThreadMessageLocale scope(russian.get());
    byLocale = RussianCatalogueAnswers();
  }
  std::optional<MessageCatalogue> catalogue;
  if (!byLocale && prefer != RussianNameSource::kNone) catalogue = ReadMessageCatalogue(RussianCatalogueFile());
  reading.russianNames = byLocale    ? RussianNameSource::kMessageLocale
                         : catalogue ? RussianNameSource::kCatalogueFile
                                     : RussianNameSource::kNone;

  bool everyKeyRead = true;
  const int count = geonames_get_n_cities();
  reading.places.reserve(count > 0 ? static_cast<size_t>(count) : 0);
  for (int i = 0; i < count; ++i) {
    const CityPtr city(geonames_get_city(i));
    if (!city) continue;
    GazetteerPlace place;
    {
      // The "C" message locale gives the names the catalogue is keyed by,
      // whatever the process's own locale is.
      const ThreadMessageLocale scope(latin.get());
      place.latinName = Text(geonames_city_get_name(city.get()));
      place.latinState = Text(geonames_city_get_state(city.get()));
      place.latinCountry = Text(geonames_city_get_country(city.get()));
    }
    if (byLocale) {
      const ThreadMessageLocale scope(russian.get());
      place.name = Text(geonames_city_get_name(city.get()));
      place.state = Text(geonames_city_get_state(city.get()));
      place.country = Text(geonames_city_get_country(city.get()));
    } else if (const auto keys = catalogue ? KeysOf(city.get()) : std::nullopt) {
      place.name = Translated(*catalogue, keys->place, place.latinName);
      place.state = Translated(*catalogue, keys->state, place.latinState);
      place.country = Translated(*catalogue, keys->country, place.latinCountry);
    } else {
      everyKeyRead = everyKeyRead && !catalogue;
      place.name = place.latinName;
      place.state = place.latinState;
      place.country = place.latinCountry;
    }
    place.countryCode = Text(geonames_city_get_country_code(city.get()));
    place.timeZone = Text(geonames_city_get_timezone(city.get()));
    place.latitude = geonames_city_get_latitude(city.get());
    place.longitude = geonames_city_get_longitude(city.get());
    place.population = geonames_city_get_population(city.get());
    reading.places.push_back(std::move(place));
  }
  // A gazetteer whose cities are no longer the tuple read above has Latin names only.
  if (!everyKeyRead) reading.russianNames = RussianNameSource::kNone;
  return reading;
}

}  // namespace tarkon
