/*
 * Writes the panchanga and the Yogini periods with a streaming writer, so the order of calls is
 * the order of the output. The two public writers add one named member to an object the caller has
 * already opened and must close. ChartToJsonWithPanchanga is such a caller: it opens the root,
 * writes the chart's own members, then computes and appends both additions on each call.
 */
#include "jyotish/panchanga_json.h"

#include "chart/chart_json.h"

namespace tarkon {
namespace {

void Span(JsonWriter& w, const char* key, const TimeSpan& span) {
  w.Key(key).BeginArray();
  w.Real(span.start);
  w.Real(span.end);
  w.EndArray();
}

// The three keys become siblings in the open object, not a nested one, so every limb needs its own
// start and end names.
void Limb(JsonWriter& w, const char* key, const char* startKey, const char* endKey, const PanchangaLimb& limb) {
  w.Key(key).Int(limb.number);
  w.Key(startKey).Real(limb.start);
  w.Key(endKey).Real(limb.end);
}

// Leaves the braces to the caller, which lets a period add "sub" to the same object before closing
// it.
void YoginiMembers(JsonWriter& w, const YoginiSpan& span) {
  w.Key("yogini").Int(span.yogini);
  w.Key("start").Real(span.start);
  w.Key("end").Real(span.end);
}

}  // namespace

void WritePanchangaJson(JsonWriter& w, const Panchanga& p) {
  w.Key("panchanga").BeginObject();
  w.Key("vara").Int(p.vara);
  w.Key("sunrise").Real(p.sunrise);
  w.Key("sunset").Real(p.sunset);
  Limb(w, "tithi", "tithiStart", "tithiEnd", p.tithi);
  Limb(w, "nakshatra", "nakshatraStart", "nakshatraEnd", p.nakshatra);
  Limb(w, "yoga", "yogaStart", "yogaEnd", p.yoga);
  Limb(w, "karana", "karanaStart", "karanaEnd", p.karana);
  Span(w, "rahuKalam", p.rahuKalam);
  Span(w, "gulikaKalam", p.gulikaKalam);
  Span(w, "yamaganda", p.yamaganda);
  Span(w, "abhijit", p.abhijit);
  w.EndObject();
}

void WriteYoginiJson(JsonWriter& w, const std::vector<YoginiPeriod>& periods) {
  w.Key("yogini").BeginArray();
  for (const YoginiPeriod& p : periods) {
    w.BeginObject();
    YoginiMembers(w, {p.yogini, p.start, p.end});
    w.Key("sub").BeginArray();
    for (const YoginiSpan& s : p.sub) {
      w.BeginObject();
      YoginiMembers(w, s);
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
  w.EndArray();
}

std::string ChartToJsonWithPanchanga(const CTKDoc& doc) {
  JsonWriter w;
  w.BeginObject();
  WriteChartJsonMembers(w, doc);
  WritePanchangaJson(w, ComputePanchanga(doc));
  WriteYoginiJson(w, YoginiPeriods(doc));
  w.EndObject();
  return w.Text();
}

}  // namespace tarkon
