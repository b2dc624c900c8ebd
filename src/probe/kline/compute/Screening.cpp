/*
 * Holds the settings and tests of the list menus. A menu's ScanSpec names the procedures run per
 * number and those rerun for the shown number afterwards. passes tests the resulting ScanValues at
 * the newest draw, and scanListText joins the passing numbers with the title. calculate gives the
 * heat classes that the cold, warm and hot recommendations filter by.
 */
#include "probe/kline/compute/Screening.h"

#include <map>

namespace KLine {

using NumberAttributes::HeatClass;

const ScanSpec &scanSpec(ScanMenu menu)
{
    using enum Step;
    const Steps averages{xzqx, Three_line};
    const Steps recommendationRestore{xzqx, RSI, KDJ, Three_line, xxbg};
    // The map is built once, on the first call, so the local step lists only shape that first
    // build. The recommendations are initialised by position as title, perNumber, restore,
    // marksPicks and heat, and the hot one runs no procedure.
    static const std::map<ScanMenu, ScanSpec> specs{
        {ScanMenu::KdjRising,
         {.perNumber = {xzqx, KDJ}, .restore = {xzqx, KDJ, KDJ_TX, RSI, RSI_TX, Three_line}}},
        {ScanMenu::GoldenCross, {.perNumber = averages, .restore = averages}},
        {ScanMenu::RankOnAverage, {.perNumber = averages, .restore = averages}},
        {ScanMenu::StrengthFloor,
         {.perNumber = {RSI, RSI_TX, xxbg}, .restore = {xzqx, RSI, KDJ, Three_line, xxbg, RSI_TX}, .marksPicks = true}},
        {ScanMenu::BiasZero,
         {.perNumber = {xzqx, BIAS, BIAS_TX},
          .restore = {xzqx, RSI, KDJ, Three_line, xxbg, BIAS, BIAS_TX},
          .marksPicks = true}},
        {ScanMenu::Cold,
         {QStringLiteral("冷码推荐"), {RSI}, recommendationRestore, true, HeatClass::Cold}},
        {ScanMenu::Warm,
         {QStringLiteral("温码推荐"), averages, recommendationRestore, true, HeatClass::Warm}},
        {ScanMenu::Hot, {QStringLiteral("热码推荐"), {}, recommendationRestore, true, HeatClass::Hot}},
    };
    // at throws std::out_of_range for a menu missing from the map; every enumerator has an entry.
    return specs.at(menu);
}

NumberAttributes::HeatClasses calculate(const HistoryTable &table, const AnalysisRange &range, const Zone &zone,
                                        int heatWindow)
{
    // Any zone kind other than Back counts the front numbers.
    const auto counted = zone.kind == Zone::Kind::Back ? NumberAttributes::Zone::Back : NumberAttributes::Zone::Front;
    return NumberAttributes::comingHeatClasses(table, range.last, heatWindow, counted);
}

namespace {
// A series' value at a row it has.
std::optional<double> valueAt(const DrawSeries &series, int row)
{
    if (!series.hasRow(row))
        return std::nullopt;
    return series.value(row);
}

// The rank equals its first moving average exactly.
bool rankOnAverage(const ScanValues &values, int row)
{
    const std::optional<double> rank = valueAt(values.rank, row);
    return rank && *rank == values.averages.last[0].value();
}
}

bool passes(ScanMenu menu, const ScanValues &values)
{
    const int newest = values.range.drawCount;
    switch (menu) {
    case ScanMenu::KdjRising: {
        const double k = values.kdj.LastK.value(), d = values.kdj.LastD.value(), j = values.kdj.LastJ.value();
        return j > k && k > d;
    }
    case ScanMenu::GoldenCross: {
        const int first = values.averages.periods[0], second = values.averages.periods[1];
        // The cross needs the first average strictly above the second now and strictly below it
        // one draw before. Equal averages before the newest draw fail, as does any average that MA
        // cannot give.
        const auto now1 = MA(values.rank, newest, first), now2 = MA(values.rank, newest, second);
        const auto before1 = MA(values.rank, newest - 1, first), before2 = MA(values.rank, newest - 1, second);
        return now1 && now2 && before1 && before2 && *now1 > *now2 && *before1 < *before2;
    }
    case ScanMenu::RankOnAverage:
    case ScanMenu::Warm:
        return rankOnAverage(values, newest);
    case ScanMenu::StrengthFloor:
        // An unreadable row gives nullopt, which never equals 0.0, so the test fails.
        return valueAt(values.strength.lines[0], newest) == 0.0;
    case ScanMenu::BiasZero:
        return valueAt(values.bias.lines[0], newest) == 0.0;
    case ScanMenu::Cold: {
        const auto first = valueAt(values.strength.lines[0], newest);
        const auto third = valueAt(values.strength.lines[2], newest);
        return first && third && *first > *third;
    }
    case ScanMenu::Hot:
        // Reads the draw at RangeLast, not at DrawCount as the other tests do.
        return values.zone.drawn(values.table, values.range.last, values.number);
    }
    return false;
}

QString scanListText(const std::vector<int> &passing, const QString &title)
{
    QString text;
    for (int n : passing)
        text += QString::number(n) + u' ';
    return text + title;
}

}
