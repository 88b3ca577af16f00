#include "chart/chart_json.h"

#include "chart/chart_pipeline.h"
#include "text/json_writer.h"
#include "text/cp1251.h"

namespace tarkon {
namespace {

template <typename Array>
void IntArray(JsonWriter& w, const Array& values) {
  w.BeginArray();
  for (auto v : values) w.Int(static_cast<int64_t>(v));
  w.EndArray();
}

void Text(JsonWriter& w, const char* key, const std::string& cp1251) { w.Key(key).String(Cp1251ToUtf8(cp1251)); }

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
bool HasCombustion(int b) { return b >= kMo && b <= kSa; }
bool IsPlaced(int b) { return b <= kLastPlacedBody; }

void Placement(JsonWriter& w, const VargaPlacement& p, int b) {
  const bool placed = IsPlaced(b);
  w.BeginObject();
  placed ? w.Key("longitude").Real(p.longitude) : w.Key("longitude").Null();
  // Varga points, the lord relation and the bindus come with the strength and
  // ashtakavarga analyses.
  w.Key("vargaPoints").Null();
  placed ? w.Key("sign").Int(p.sign) : w.Key("sign").Null();
  placed ? w.Key("house").Int(p.house) : w.Key("house").Null();
  placed && HasRelations(b) ? w.Key("order").Int(p.order) : w.Key("order").Null();
  placed ? w.Key("part").Int(p.part) : w.Key("part").Null();
  w.Key("lordRelation").Null();
  if (placed && HasRelations(b)) {
    w.Key("relations");
    IntArray(w, p.relations);
  } else {
    w.Key("relations").Null();
  }
  w.Key("bindus").Null();
  w.Key("reducedBindus").Null();
  w.EndObject();
}

void BodyJson(JsonWriter& w, const CPlanet& p, int b) {
  const bool placed = IsPlaced(b);
  auto real = [&](const char* key, double v) { placed ? w.Key(key).Real(v) : w.Key(key).Null(); };
  auto integer = [&](const char* key, int64_t v) { placed ? w.Key(key).Int(v) : w.Key(key).Null(); };
  w.BeginObject();
  real("tropical", p.tropical);
  real("sidereal", p.sidereal);
  real("navamsaLongitude", p.navamsaLongitude);
  real("latitude", p.latitude);
  real("distance", p.distance);
  real("speed", p.speed);
  real("rightAscension", p.rightAscension);
  real("declination", p.declination);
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
  placed && HasCombustion(b) ? w.Key("combust").Int(p.combust) : w.Key("combust").Null();
  if (placed && HasRelations(b)) {
    w.Key("relations");
    IntArray(w, p.relations);
  } else {
    w.Key("relations").Null();
  }
  // Temporary and combined relationships come with the strength analysis.
  w.Key("temporaryRelations").Null();
  w.Key("combinedRelations").Null();
  w.Key("placements").BeginArray();
  for (const auto& placement : p.placements) Placement(w, placement, b);
  w.EndArray();
  w.Key("strength").Null();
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
  for (int b = 0; b < kBodyCount; ++b) BodyJson(w, doc.bodies[b], b);
  w.EndArray();
  // Special points and yogas come with their analyses.
  w.Key("specialPoints").Null();
  w.Key("yogaResults").Null();
  w.Key("natalMoment");
  Moment(w, doc.natalMoment);
  w.Key("transitMoment");
  Moment(w, doc.transitMoment);
  w.Key("transitInterval").Real(doc.transitInterval);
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
  w.Key("zoom").Int(doc.zoom);
  Text(w, "statusText", doc.statusText);
  w.EndObject();
  return w.Text();
}

}  // namespace tarkon
