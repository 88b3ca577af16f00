/*
 * Lays the panchanga out as three tables: the day, the limbs and the parts of the daytime. Each
 * table is built free of style, and WriteStyledTable then renders it, so text, HTML and LaTeX
 * share the same rows. Times arrive as UT and pass through LocalTime on their way into a cell.
 * HasForm decides which styles produce a report at all.
 */
#include "jyotish/panchanga_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "chart/chart_names.h"
#include "jyotish/panchanga_tables.h"
#include "jyotish/position_text.h"
#include "jyotish/styled_table.h"
#include "text/cp1251.h"

namespace tarkon {
namespace {

// The columns of the two tables line up: the limbs' start and end times
// stand under the kalams' ones.
constexpr int kRuleWidth = 70;

bool IsText(OutputStyle style) { return style == OutputStyle::Plain || style == OutputStyle::PlainCaps; }

bool HasForm(OutputStyle style) {
  return IsText(style) || style == OutputStyle::HtmlH3 || style == OutputStyle::LatexSubsection ||
         style == OutputStyle::LatexSubsubsection;
}

// The local clock time of a UT moment at the birth's zone; a moment that
// could not be found reads "-".
std::string LocalTime(double utMjd, const CTKDoc& doc) {
  // MJDs count days, so the zone is added as a fraction of one: at zone 3 the shift is 0.125, and
  // 18:00 UT reads 21:00.
  const double local = utMjd + doc.natalMoment.zoneHours / 24.0;
  return std::isfinite(local) ? FormatSunEventTime(local) : "-";
}

StyledTable DayTable(const CTKDoc& doc, const Panchanga& p) {
  StyledTable t;
  t.widths = {18};
  t.gap = "| ";
  t.ruleWidth = kRuleWidth;
  // The birth time is printed from the entered fields, without a zone shift. The weekday is that
  // of the Vedic day, so for a birth before sunrise it is the weekday before the civil one.
  t.rows = {{"Время рождения", FormatBirthDateTime(doc)},
            {"Вара", FormatWeekday(p.vara)},
            {"Восход", LocalTime(p.sunrise, doc)},
            {"Закат", LocalTime(p.sunset, doc)}};
  return t;
}

std::vector<std::string> LimbRow(const char* limb, const PanchangaLimb& value, const std::string& name,
                                 const CTKDoc& doc) {
  return {limb, std::to_string(value.number), name, LocalTime(value.start, doc), LocalTime(value.end, doc)};
}

StyledTable LimbTable(const CTKDoc& doc, const Panchanga& p) {
  StyledTable t;
  // The first three columns and the gaps between them must fill the 30 characters of PartTable's
  // first column, or the times stop lining up: 8 + 2 + 18 and two one-character gaps.
  t.widths = {8, -2, 18, 19};
  t.ruleWidth = kRuleWidth;
  t.header = {"Анга", "No", "Название", "Начало", "Конец"};
  // The nakshatra name is looked up by an index from 0, hence the − 1; the other three lookups
  // take the number from 1 as it is.
  t.rows = {LimbRow("Титхи", p.tithi, TithiFullName(p.tithi.number), doc),
            LimbRow("Накшатра", p.nakshatra, NakshatraRussianName(p.nakshatra.number - 1), doc),
            LimbRow("Йога", p.yoga, PanchangaYogaName(p.yoga.number), doc),
            LimbRow("Карана", p.karana, KaranaName(p.karana.number), doc)};
  return t;
}

std::vector<std::string> PartRow(const char* name, const TimeSpan& span, const CTKDoc& doc) {
  return {name, LocalTime(span.start, doc), LocalTime(span.end, doc)};
}

StyledTable PartTable(const CTKDoc& doc, const Panchanga& p) {
  StyledTable t;
  t.widths = {30, 19};
  t.ruleWidth = kRuleWidth;
  t.header = {"Часть дня", "Начало", "Конец"};
  t.rows = {PartRow("Раху калам", p.rahuKalam, doc), PartRow("Гулика калам", p.gulikaKalam, doc),
            PartRow("Ямаганда", p.yamaganda, doc), PartRow("Абхиджит", p.abhijit, doc)};
  return t;
}

}  // namespace

std::string FormatPanchangaReport(const CTKDoc& doc, const Panchanga& panchanga, OutputStyle style) {
  // Repeated here because a caller with a ready panchanga comes in directly, not through
  // PanchangaReport.
  if (!HasForm(style)) return "";
  std::string out;
  if (IsText(style)) {
    out = ToUpperCp1251("Панчанга дня рождения") + "\r\n\r\n" + DashRule(kRuleWidth);
  }
  const std::string between = TableSeparator(style);
  out += WriteStyledTable(DayTable(doc, panchanga), style) + between;
  out += WriteStyledTable(LimbTable(doc, panchanga), style) + between;
  out += WriteStyledTable(PartTable(doc, panchanga), style);
  return out;
}

std::string PanchangaReport(const CTKDoc& doc, OutputStyle style) {
  // Tested before the call below, so a style without a report does not cost the search for the
  // limbs' passages.
  if (!HasForm(style)) return "";
  return FormatPanchangaReport(doc, ComputePanchanga(doc), style);
}

}  // namespace tarkon
