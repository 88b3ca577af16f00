/*
 * Writes a chart record as a JSON object, copying stored values without computing any. ChartToJson
 * supplies the outer braces and WriteChartJsonMembers fills them, so a caller with an object of
 * its own can take in the same members. All helpers append to one shared JsonWriter, so the order
 * of calls is the order of the output, and a helper that writes a bare object or array needs its
 * key written just before it. In the bodies, a field that does not apply is written as null
 * instead of being left out.
 */
#include "chart/chart_json.h"

#include "chart/chart_tables.h"
#include "text/cp1251.h"
#include "text/json_writer.h"

namespace tarkon {
namespace {

// Serves arrays of different element types; the cast gives Int one type, so a small integer type
// goes out as a number and not as a character.
template <typename Array>
void IntArray(JsonWriter& w, const Array& values) {
  w.BeginArray();
  for (auto v : values) w.Int(static_cast<int64_t>(v));
  w.EndArray();
}

// Writes the key together with the value. The record's texts are 1251 bytes, in which Cyrillic
// letters are not valid UTF-8, so they are converted first.
void Text(JsonWriter& w, const char* key, const std::string& cp1251) { w.Key(key).String(Cp1251ToUtf8(cp1251)); }

// Degrees and minutes go out without a sign; the hemisphere is in the west and south flags, so a
// reader has to combine them.
void Place(JsonWriter& w, const PlaceRecord& p) {
  w.BeginObject();
  w.Key("region").Int(p.region);
  w.Key("latDeg").Int(p.latDeg);
  w.Key("latMin").Int(p.latMin);
  w.Key("lonDeg").Int(p.lonDeg);
  w.Key("lonMin").Int(p.lonMin);
  w.Key("west").Int(p.west);
  w.Key("south").Int(p.south);
  w.Key("zone").Real(p.zone);
  w.EndObject();
}

void Moment(JsonWriter& w, const MomentRecord& m) {
  w.BeginObject();
  w.Key("year").Int(m.year);
  w.Key("month").Int(m.month);
  w.Key("day").Int(m.day);
  w.Key("hour").Int(m.hour);
  w.Key("minute").Int(m.minute);
  w.Key("second").Int(m.second);
  w.Key("weekday").Int(m.weekday);
  w.Key("zoneHours").Real(m.zoneHours);
  w.Key("mjd").Real(m.mjd);
  w.Key("dst").Int(m.dst);
  w.Key("lmt").Int(m.lmt);
  w.Key("bc").Int(m.bc);
  w.EndObject();
}

// No keys are written, so position alone tells the values apart: 0 sunrise, 1 sunset, 2 the
// sunrise of the vedic day, 3 the Sun's longitude at that sunrise. Changing the order changes the
// meaning for readers.
void SunEventsArray(JsonWriter& w, const SunEvents& e) {
  w.BeginArray();
  w.Real(e.sunrise);
  w.Real(e.sunset);
  w.Real(e.vedicDaySunrise);
  w.Real(e.sunLongitudeAtVedicSunrise);
  w.EndArray();
}

// What the record defines for which body: relation codes and occupant order
// belong to the ten bodies 0..9, combustion to the Moon .. Saturn.
bool HasRelations(int b) { return b <= kKe; }
// The Sun is left out, since combustion means closeness to the Sun itself.
bool HasCombustion(int b) { return b >= kMo && b <= kSa; }
bool IsPlaced(int b) { return b <= kLastPlacedBody; }

// Varga points and the lord relation belong to the planets Sun .. Saturn;
// the bindus to the lagna (the sarvashtakavarga) and Sun .. Rahu.
bool IsPlanet(int b) { return b >= kSu && b <= kSa; }
// The lagna, body 0, passes too, while Ketu does not, although it has relations.
bool HasBindus(int b) { return b <= kRa; }

// The body number decides which members carry values; the keys are the same for each body. Ketu,
// for instance, gets null for vargaPoints, lordRelation and both bindu members.
void Placement(JsonWriter& w, const VargaPlacement& p, int b) {
  const bool placed = IsPlaced(b);
  w.BeginObject();
  // Each branch writes a key with its value, so one value follows the key whichever way the test
  // goes.
  placed ? w.Key("longitude").Real(p.longitude) : w.Key("longitude").Null();
  IsPlanet(b) ? w.Key("vargaPoints").Real(p.vargaPoints) : w.Key("vargaPoints").Null();
  placed ? w.Key("sign").Int(p.sign) : w.Key("sign").Null();
  placed ? w.Key("house").Int(p.house) : w.Key("house").Null();
  placed&& HasRelations(b) ? w.Key("order").Int(p.order) : w.Key("order").Null();
  placed ? w.Key("part").Int(p.part) : w.Key("part").Null();
  IsPlanet(b) ? w.Key("lordRelation").Int(p.lordRelation) : w.Key("lordRelation").Null();
  if (placed && HasRelations(b)) {
    w.Key("relations");
    IntArray(w, p.relations);
  } else {
    w.Key("relations").Null();
  }
  // This depends on the body number alone and not on `placed`, unlike the relations above.
  if (HasBindus(b)) {
    w.Key("bindus");
    IntArray(w, p.bindus);
    w.Key("reducedBindus");
    IntArray(w, p.reducedBindus);
  } else {
    w.Key("bindus").Null();
    w.Key("reducedBindus").Null();
  }
  w.EndObject();
}

// A planet's relationship table towards Sun .. Saturn (element 0 unused).
void RelationshipTable(JsonWriter& w, const char* key, const std::array<int32_t, 8>& table, int b) {
  if (!IsPlanet(b)) {
    w.Key(key).Null();
    return;
  }
  w.Key(key).BeginArray();
  // The null holds place 0, so that element i of the JSON array is the relation towards body i: 1
  // is the Sun and 7 is Saturn.
  w.Null();
  for (int i = 1; i < 8; ++i) w.Int(table[i]);
  w.EndArray();
}

// Called for Sun .. Saturn only; BodyJson writes null as the strength of the other bodies.
void Strength(JsonWriter& w, const StrengthComponents& s) {
  w.BeginObject();
  w.Key("uchcha").Real(s.uchcha);
  w.Key("saptavargaja").Real(s.saptavargaja);
  w.Key("ojaYugma").Real(s.ojaYugma);
  w.Key("kendradi").Real(s.kendradi);
  w.Key("drekkana").Real(s.drekkana);
  w.Key("sthana").Real(s.sthana);
  w.Key("dig").Real(s.dig);
  w.Key("nathonnatha").Real(s.nathonnatha);
  w.Key("paksha").Real(s.paksha);
  w.Key("tribhaga").Real(s.tribhaga);
  w.Key("abda").Real(s.abda);
  w.Key("masa").Real(s.masa);
  w.Key("vara").Real(s.vara);
  w.Key("hora").Real(s.hora);
  w.Key("ayana").Real(s.ayana);
  w.Key("yuddha").Real(s.yuddha);
  w.Key("kala").Real(s.kala);
  w.Key("cheshta").Real(s.cheshta);
  w.Key("naisargika").Real(s.naisargika);
  w.Key("drik").Real(s.drik);
  w.Key("total").Real(s.total);
  w.EndObject();
}

// The longitude and its split into sign, degrees, minutes and seconds are copied as stored, so the
// point must have been computed beforehand.
void SpecialPointJson(JsonWriter& w, const SpecialPoint& p) {
  w.BeginObject();
  w.Key("longitude").Real(p.longitude);
  w.Key("seconds").Real(p.seconds);
  w.Key("sign").Int(p.sign);
  w.Key("house").Int(p.house);
  w.Key("degrees").Int(p.degrees);
  w.Key("minutes").Int(p.minutes);
  w.Key("houseFromMoon").Int(p.houseFromMoon);
  w.Key("houseFromSun").Int(p.houseFromSun);
  w.Key("navamsaSign").Int(p.navamsaSign);
  w.Key("navamsaHouse").Int(p.navamsaHouse);
  w.Key("nakshatra").Int(p.nakshatra);
  w.Key("pada").Int(p.pada);
  w.EndObject();
}

// The count is the stored number, while the array runs over every element of y.records.
void Yogas(JsonWriter& w, const YogaResults& y) {
  w.BeginObject();
  w.Key("count").Int(y.count);
  w.Key("records").BeginArray();
  for (const YogaRecord& r : y.records) {
    w.BeginObject();
    w.Key("number").Int(r.number);
    Text(w, "latinName", r.latinName);
    Text(w, "russianName", r.russianName);
    Text(w, "formula", r.formula);
    Text(w, "file", r.file);
    w.Key("involved");
    IntArray(w, r.involved);
    w.Key("rarity").Real(r.rarity);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

void BodyJson(JsonWriter& w, const CPlanet& p, int b) {
  const bool placed = IsPlaced(b);
  // Both lambdas write the key in either branch, so a body without a position still has the
  // member, with null as its value.
  auto real = [&](const char* key, double v) { placed ? w.Key(key).Real(v) : w.Key(key).Null(); };
  auto integer = [&](const char* key, int64_t v) { placed ? w.Key(key).Int(v) : w.Key(key).Null(); };
  w.BeginObject();
  real("tropical", p.tropical);
  real("sidereal", p.sidereal);
  real("navamsaLongitude", p.navamsaLongitude);
  real("latitude", p.latitude);
  real("distance", p.distance);
  real("speed", p.speed);
  // The computed points (13..18) have no equatorial position.
  b <= kPl ? w.Key("rightAscension").Real(p.rightAscension) : w.Key("rightAscension").Null();
  b <= kPl ? w.Key("declination").Real(p.declination) : w.Key("declination").Null();
  real("seconds", p.seconds);
  integer("sign", p.sign);
  integer("house", p.house);
  integer("degree", p.degree);
  integer("minute", p.minute);
  integer("navamsaSign", p.navamsaSign);
  integer("navamsaHouse", p.navamsaHouse);
  integer("nakshatra", p.nakshatra);
  integer("pada", p.pada);
  integer("karakaRank", p.karakaRank);
  integer("retrograde", p.retrograde);
  placed&& HasCombustion(b) ? w.Key("combust").Int(p.combust) : w.Key("combust").Null();
  if (placed && HasRelations(b)) {
    w.Key("relations");
    IntArray(w, p.relations);
  } else {
    w.Key("relations").Null();
  }
  RelationshipTable(w, "temporaryRelations", p.temporaryRelations, b);
  RelationshipTable(w, "combinedRelations", p.combinedRelations, b);
  w.Key("placements").BeginArray();
  // The entries carry no number, so the array index is the placement number; index 1 is the rasi
  // chart.
  for (const auto& placement : p.placements) Placement(w, placement, b);
  w.EndArray();
  if (IsPlanet(b)) {
    w.Key("strength");
    Strength(w, p.strength);
  } else {
    w.Key("strength").Null();
  }
  // For the lagna the two heliocentric fields are written under these names, and no other body
  // gets the keys. Code that reads helioLongitude or helioLatitude has to treat body 0 apart.
  if (b == kLa) {
    w.Key("mcTropical").Real(p.helioLongitude);
    w.Key("mcSidereal").Real(p.helioLatitude);
  }
  w.EndObject();
}

void Home(JsonWriter& w, const CHome& h) {
  w.BeginObject();
  w.Key("cusp").Real(h.cusp);
  w.Key("lord").Int(h.lord);
  w.Key("stats").BeginArray();
  // The entries are not numbered, so a reader relies on the order of h.stats being kept.
  for (const auto& s : h.stats) {
    w.BeginObject();
    w.Key("occupants").Int(s.occupants);
    w.Key("planets").Int(s.planets);
    w.Key("grahas").Int(s.grahas);
    w.Key("malefics").Int(s.malefics);
    w.Key("benefics").Int(s.benefics);
    w.Key("arudha").Int(s.arudha);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

}  // namespace

std::string ChartToJson(const CTKDoc& doc) {
  JsonWriter w;
  w.BeginObject();
  WriteChartJsonMembers(w, doc);
  w.EndObject();
  return w.Text();
}

// The caller must have an object open in `w` and must close it afterwards, as ChartToJson does.
void WriteChartJsonMembers(JsonWriter& w, const CTKDoc& doc) {
  w.Key("natalPlace");
  Place(w, doc.natalPlace);
  w.Key("transitPlace");
  Place(w, doc.transitPlace);
  w.Key("chartNumber").Int(doc.chartNumber);
  w.Key("socionicType").Int(doc.socionicType);
  w.Key("sex").Int(doc.sex);
  Text(w, "placeName", doc.placeName);
  Text(w, "givenName", doc.givenName);
  Text(w, "surname", doc.surname);
  Text(w, "transitTitle", doc.transitTitle);
  Text(w, "transitPlaceName", doc.transitPlaceName);
  Text(w, "notes", doc.notes);
  w.Key("houses").BeginArray();
  for (const auto& h : doc.houses) Home(w, h);
  w.EndArray();
  w.Key("bodies").BeginArray();
  // The index goes along with the body because BodyJson chooses between value and null by number.
  for (int b = 0; b < kBodyCount; ++b) BodyJson(w, doc.bodies[b], b);
  w.EndArray();
  w.Key("specialPoints").BeginArray();
  for (const SpecialPoint& p : doc.specialPoints) SpecialPointJson(w, p);
  w.EndArray();
  w.Key("yogaResults");
  Yogas(w, doc.yogaResults);
  w.Key("natalMoment");
  Moment(w, doc.natalMoment);
  w.Key("transitMoment");
  Moment(w, doc.transitMoment);
  w.Key("transitInterval").Real(doc.transitInterval);
  // This value and the year length are not items of a chart file, unlike ayanamsaKind and yearKind
  // below; after LoadChartBytes they are zero until the chart is computed.
  w.Key("ayanamsaValue").Real(doc.ayanamsaValue);
  w.Key("yearLength").Real(doc.yearLength);
  w.Key("natalSunEvents");
  SunEventsArray(w, doc.natalSunEvents);
  w.Key("transitSunEvents");
  SunEventsArray(w, doc.transitSunEvents);
  w.Key("created").Int(doc.created);
  w.Key("ayanamsaKind").Int(doc.ayanamsaKind);
  w.Key("yearKind").Int(doc.yearKind);
  w.Key("natalDayBirth").Int(doc.natalDayBirth);
  w.Key("transitDayBirth").Int(doc.transitDayBirth);
  w.Key("charaKarakas");
  IntArray(w, doc.charaKarakas);
  // A display setting and not an entered field: LoadChartFile fills it from the application
  // settings.
  w.Key("zoom").Int(doc.zoom);
  Text(w, "statusText", doc.statusText);
}

}  // namespace tarkon
