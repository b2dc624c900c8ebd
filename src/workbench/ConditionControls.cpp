/*
 * Builds, once, the table of every control on the condition pages (check boxes, option buttons,
 * text boxes and bound lists), each with its name, kind, design value, caption, page and option
 * group. It builds ConditionRows beside it, which holds the control names of each condition row,
 * grouped by page. build fills both through Builder, and built keeps the result in a
 * function-local static, so conditionControls and conditionRows return references into one
 * instance. ControlValues starts from the design values, and select keeps the buttons of a group
 * exclusive.
 */
#include "workbench/ConditionControls.h"

#include "common/NumberAttributes.h"

namespace {

// Page indices stored in each control. The back-zone frame uses 0, Common is 1, and each later
// name is one more, up to HeatPage at 10.
enum Page { BackZone = 0, Common = 1, Advanced, TailsPage, OmissionsPage, ZonesPage,
            DifferencesPage, RemaindersPage, RoadsPage, PositionsPage, HeatPage };

// Captions element index with the letter and split text of index + 1, because the arrays start at
// element 0 while letters and splits are looked up from 1.
QString splitCaption(int index, const NumberAttributes::LetterSplits &splits)
{
    return NumberAttributes::letterOfIndex(index + 1) + u':' + NumberAttributes::splitText(splits, index + 1);
}

// Accumulates the control table in call order. Each helper appends its controls and returns or
// fills the names that a row of ConditionRows needs.
struct Builder
{
    QList<ConditionControl> controls;
    ConditionRows rows;

    // A check box starts unticked, with design value "0" and no option group.
    void check(const QString &name, const QString &caption, int page)
    {
        controls.append({name, ControlKind::CheckBox, QStringLiteral("0"), caption, page, {}});
    }
    // An option button's design is "1" or "0"; select later uses its group to untick the other
    // buttons.
    void option(const QString &name, const QString &caption, int page, const QString &group,
                bool selected)
    {
        controls.append({name, ControlKind::OptionButton,
                         selected ? QStringLiteral("1") : QStringLiteral("0"), caption, page, group});
    }
    // A text box has no caption, and its design is the text it starts with.
    void box(const QString &name, const QString &design, int page)
    {
        controls.append({name, ControlKind::TextBox, design, {}, page, {}});
    }
    // Appends one range row on a single page, in this order: the switch, then the lower box, then
    // the upper box.
    RangeRow range(const QString &switchName, const QString &caption, const QString &lower,
                   const QString &lowerDesign, const QString &upper, const QString &upperDesign,
                   int page)
    {
        check(switchName, caption, page);
        box(lower, lowerDesign, page);
        box(upper, upperDesign, page);
        return {switchName, lower, upper};
    }
    // Sixteen pattern boxes captioned by their letters and splits, then the
    // "与" (selected) and "或" buttons that say how the ticked ones count.
    void patterns(const QString &array, const NumberAttributes::LetterSplits &splits, const QString &suffix,
                  int page, std::array<QString, 16> &boxes, QString &andOption, QString &orOption)
    {
        // Boxes are named array_0 .. array_15, and the array name itself becomes the option group
        // of the two buttons.
        for (int k = 0; k < 16; ++k) {
            boxes[size_t(k)] = elementName(array, k);
            check(boxes[size_t(k)], splitCaption(k, splits), page);
        }
        // The suffix keeps the button names of the two pattern pages apart, as in "与_201" versus
        // "与".
        andOption = QStringLiteral("与") + suffix;
        orOption = QStringLiteral("或") + suffix;
        option(andOption, QStringLiteral("与"), page, array, true);
        option(orOption, QStringLiteral("或"), page, array, false);
    }
    RangeRow boundLists(const QString &switchName, const QString &lower, const QString &lowerDesign,
                        const QString &upper, const QString &upperDesign, int first, int last)
    {
        check(switchName, {}, BackZone);
        // Both bound lists get the same first and last values in their trailing fields. They go on
        // the back-zone page, index 0, under an uncaptioned switch.
        for (const auto &[name, design] : {std::pair{lower, lowerDesign}, std::pair{upper, upperDesign}})
            controls.append({name, ControlKind::BoundList, design, {}, BackZone, {}, first, last});
        return {switchName, lower, upper};
    }
};

// The order of calls fixes the order of conditionControls, and each page opens with its test
// switch.
Builder build()
{
    Builder b;
    ConditionRows &rows = b.rows;
    // The entry at each FrontTest's index gives that page's switch name and caption.
    const auto &tests = frontTestSwitches();
    const auto testSwitch = [&](FrontTest test, int page) {
        const FrontTestSwitch &s = tests[size_t(test)];
        b.check(s.switchName, s.caption, page);
    };

    // Page "常用过滤".
    testSwitch(FrontTest::Common, Common);
    // Fields in order: switch name, caption, lower box, its design value, upper box, its design
    // value.
    struct CommonRow { const char16_t *name, *caption, *lower, *lowerDesign, *upper, *upperDesign; };
    const CommonRow common[] = {
        {u"hz", u"和值:", u"Text5_0", u"38", u"Text5_1", u"126"},
        {u"重复号", u"重复号:", u"Text1_10", u"0", u"Text1_9", u"2"},
        {u"间隔组数", u"间隔组数:", u"Text34_0", u"0", u"Text34_1", u"3"},
        {u"连号组数", u"连号组数:", u"Text16_0", u"0", u"Text16_1", u"2"},
        {u"奇数个数", u"奇数个数:", u"Text22_0", u"1", u"Text22_1", u"5"},
        {u"奇数和", u"奇数和:", u"Text23_0", u"8", u"Text23_1", u"108"},
        {u"偶数和", u"偶数和:", u"Text48_0", u"12", u"Text48_1", u"108"},
        {u"大数个数", u"大数个数:", u"Text24_0", u"1", u"Text24_1", u"5"},
        {u"大数和", u"大数和:", u"Text25_0", u"17", u"Text25_1", u"143"},
        {u"小数和", u"小数和:", u"Text48_2", u"2", u"Text48_3", u"55"},
        {u"AC值", u"AC值:", u"Text26_0", u"4", u"Text26_1", u"10"},
        {u"最大邻位差", u"最大邻位差", u"Text18_0", u"4", u"Text18_1", u"24"},
        {u"首尾差", u"跨度:", u"Text27_0", u"11", u"Text27_1", u"32"},
        {u"质数个数", u"质数个数:", u"Text17_0", u"0", u"Text17_1", u"5"},
        {u"质数和", u"质数和:", u"Text48_4", u"0", u"Text48_5", u"96"},
        {u"合数和", u"合数和:", u"Text48_6", u"12", u"Text48_7", u"149"},
    };
    // Every row goes on the Common page and into rows.common, in table order.
    for (const CommonRow &r : common)
        rows.common.append(b.range(QString::fromUtf16(r.name), QString::fromUtf16(r.caption),
                                   QString::fromUtf16(r.lower), QString::fromUtf16(r.lowerDesign),
                                   QString::fromUtf16(r.upper), QString::fromUtf16(r.upperDesign), Common));

    // Page "高级过滤": the three condition lists and the history switch.
    rows.groupList = QStringLiteral("Text39");
    rows.relationList = QStringLiteral("Text21");
    rows.tailGroupList = QStringLiteral("Text40");
    // Each list box follows its own switch; the history switch has no box.
    testSwitch(FrontTest::Groups, Advanced);
    b.box(rows.groupList, {}, Advanced);
    testSwitch(FrontTest::Relations, Advanced);
    b.box(rows.relationList, {}, Advanced);
    testSwitch(FrontTest::TailGroups, Advanced);
    b.box(rows.tailGroupList, {}, Advanced);
    testSwitch(FrontTest::History, Advanced);

    // Page "尾数".
    testSwitch(FrontTest::Tails, TailsPage);
    rows.tails.append(b.range(QStringLiteral("尾数和"), QStringLiteral("尾数和:"), QStringLiteral("Text35_0"),
                              QStringLiteral("7"), QStringLiteral("Text35_1"), QStringLiteral("38"), TailsPage));
    // Design values of the upper boxes for tail digits 0..9; every lower box starts at 0.
    const int tailUpper[10] = {3, 3, 3, 2, 2, 3, 2, 2, 2, 2};
    // Tail t uses elements 2t and 2t + 1 of Text36, so tail 3 gets Text36_6 and Text36_7.
    for (int t = 0; t < 10; ++t)
        rows.tails.append(b.range(elementName(QStringLiteral("尾数"), t), QStringLiteral("尾数") + QString::number(t),
                                  elementName(QStringLiteral("Text36"), 2 * t), QStringLiteral("0"),
                                  elementName(QStringLiteral("Text36"), 2 * t + 1), QString::number(tailUpper[t]),
                                  TailsPage));
    // The same-tail row uses its test's switch name and caption as the row switch, and is kept
    // apart from rows.tails.
    rows.sameTailGroups = b.range(tests[size_t(FrontTest::SameTailGroups)].switchName,
                                  tests[size_t(FrontTest::SameTailGroups)].caption, QStringLiteral("Text8_0"),
                                  QStringLiteral("0"), QStringLiteral("Text8_1"), QStringLiteral("2"), TailsPage);

    // Page "遗漏".
    testSwitch(FrontTest::Omissions, OmissionsPage);
    rows.omissions.append(b.range(QStringLiteral("遗漏和值"), QStringLiteral("遗漏和:"), QStringLiteral("Text3_0"),
                                  QStringLiteral("0"), QStringLiteral("Text3_1"), QStringLiteral("59"),
                                  OmissionsPage));
    const int omissionUpper[11] = {3, 3, 2, 1, 2, 2, 2, 2, 1, 2, 3};
    // k runs to 10, and the last row is captioned for omission values of 10 and more, with boxes
    // Text37_20 and Text37_21.
    for (int k = 0; k <= 10; ++k)
        rows.omissions.append(b.range(elementName(QStringLiteral("遗漏"), k),
                                      k < 10 ? QStringLiteral("遗漏值为") + QString::number(k)
                                             : QStringLiteral("遗漏值>=10"),
                                      elementName(QStringLiteral("Text37"), 2 * k), QStringLiteral("0"),
                                      elementName(QStringLiteral("Text37"), 2 * k + 1),
                                      QString::number(omissionUpper[k]), OmissionsPage));

    // Page "区间".
    testSwitch(FrontTest::Zones, ZonesPage);
    const char16_t *zoneBounds[5][2] = {{u"Text10_0", u"Text10_1"}, {u"Text11_0", u"Text11_1"},
                                        {u"Text12_0", u"Text12_1"}, {u"Text12_2", u"Text12_3"},
                                        {u"Text12_4", u"Text12_5"}};
    // Zone z is captioned 7z + 1 to 7z + 7, so z = 2 reads "15-21". The first three upper boxes
    // start at 4, the last two at 0.
    for (int z = 0; z < 5; ++z)
        rows.zones.append(b.range(elementName(QStringLiteral("Check11"), z),
                                  QStringLiteral("%1-%2").arg(7 * z + 1).arg(7 * z + 7),
                                  QString::fromUtf16(zoneBounds[z][0]), QStringLiteral("0"),
                                  QString::fromUtf16(zoneBounds[z][1]), z < 3 ? QStringLiteral("4") : QStringLiteral("0"),
                                  ZonesPage));

    // Page "位差".
    testSwitch(FrontTest::NeighbourDiffs, DifferencesPage);
    const char16_t *diffBounds[4][4] = {{u"Text2_2", u"1", u"Text2_3", u"13"}, {u"Text3_2", u"1", u"Text3_3", u"23"},
                                        {u"Text4_2", u"1", u"Text4_3", u"10"}, {u"Text5_2", u"1", u"Text5_3", u"10"}};
    // Check2_k is captioned with places k + 1 and k + 2, as in "1-2位差" for k = 0.
    for (int k = 0; k < 4; ++k)
        rows.neighbourDiffs.append(b.range(elementName(QStringLiteral("Check2"), k),
                                           QStringLiteral("%1-%2位差").arg(k + 1).arg(k + 2),
                                           QString::fromUtf16(diffBounds[k][0]), QString::fromUtf16(diffBounds[k][1]),
                                           QString::fromUtf16(diffBounds[k][2]), QString::fromUtf16(diffBounds[k][3]),
                                           DifferencesPage));
    // The sum row comes after the four difference rows in rows.neighbourDiffs, with both boxes
    // starting at 1.
    rows.neighbourDiffs.append(b.range(QStringLiteral("位差和"), QStringLiteral("位差和"), QStringLiteral("Text5_4"),
                                       QStringLiteral("1"), QStringLiteral("Text5_5"), QStringLiteral("1"),
                                       DifferencesPage));

    // Page "余数": check box array and bound box array per divisor.
    testSwitch(FrontTest::Remainders, RemaindersPage);
    // Indexed by divisor; entries 0..2 stay empty because the loop starts at 3.
    const char16_t *remainderArrays[10][2] = {{}, {}, {}, {u"Check14", u"Text33"}, {u"Check12", u"Text13"},
                                              {u"Check5", u"Text14"}, {u"Check4", u"Text6"}, {u"Check6", u"Text15"},
                                              {u"Check7", u"Text7"}, {u"Check8", u"Text9"}};
    for (int d = 3; d <= 9; ++d) {
        const QString checks = QString::fromUtf16(remainderArrays[d][0]);
        const QString boxes = QString::fromUtf16(remainderArrays[d][1]);
        // Divisor d gets d rows, and remainder r uses boxes 2r and 2r + 1. Divisor 4, remainder 1
        // uses Check12_1, Text13_2 and Text13_3.
        for (int r = 0; r < d; ++r)
            rows.remainders[size_t(d)].append(
                b.range(elementName(checks, r), QStringLiteral("除%1余%2").arg(d).arg(r), elementName(boxes, 2 * r),
                        QStringLiteral("0"), elementName(boxes, 2 * r + 1), QStringLiteral("3"), RemaindersPage));
    }

    // Page "201".
    testSwitch(FrontTest::Roads201, RoadsPage);
    const char16_t *roads[3] = {u"2路", u"0路", u"1路"};
    // Check13_k takes roads[k] as its caption, so element 0 is captioned "2路".
    for (int k = 0; k < 3; ++k)
        rows.roads201.append(b.range(elementName(QStringLiteral("Check13"), k), QString::fromUtf16(roads[k]),
                                     elementName(QStringLiteral("Text20"), 2 * k), QStringLiteral("0"),
                                     elementName(QStringLiteral("Text20"), 2 * k + 1), QStringLiteral("4"), RoadsPage));
    // The pattern boxes and their two buttons follow the road rows on the same page.
    b.patterns(QStringLiteral("Check18"), NumberAttributes::Pattern201Splits, QStringLiteral("_201"), RoadsPage,
               rows.patterns201, rows.and201, rows.or201);

    // Page "按位".
    testSwitch(FrontTest::PositionRanges, PositionsPage);
    const char16_t *positionBounds[5][2] = {{u"1", u"15"}, {u"2", u"18"}, {u"4", u"20"}, {u"5", u"21"}, {u"7", u"22"}};
    // Position p uses Text(28 + p)_0 and _1, so p = 0 gets Text28_0 and Text28_1.
    for (int p = 0; p < 5; ++p)
        rows.positions.append(b.range(elementName(QStringLiteral("Check10"), p),
                                      QStringLiteral("第%1位变化范围").arg(p + 1),
                                      elementName(QStringLiteral("Text%1").arg(28 + p), 0),
                                      QString::fromUtf16(positionBounds[p][0]),
                                      elementName(QStringLiteral("Text%1").arg(28 + p), 1),
                                      QString::fromUtf16(positionBounds[p][1]), PositionsPage));
    // Position p's check box and its pair of option buttons, the first selected.
    const auto choices = [&](FrontTest test, const QString &what, const QString &first, const QString &second,
                             int firstElement, const auto &secondElement, QList<PositionChoice> &list) {
        // Called once per test. It adds the test switch, then for each position 1..5 a check box
        // captioned with its own name and a pair of options grouped by what plus the position, so
        // each pair is exclusive on its own.
        testSwitch(test, PositionsPage);
        for (int p = 1; p <= 5; ++p) {
            const QString options = QStringLiteral("Option%1").arg(p);
            // Buttons come from arrays Option1 .. Option5. The first element is fixed, and
            // secondElement picks the second from p.
            const PositionChoice choice{QStringLiteral("第%1位").arg(p) + what, elementName(options, firstElement),
                                        elementName(options, secondElement(p))};
            b.check(choice.switchName, choice.switchName, PositionsPage);
            const QString group = what + QString::number(p);
            b.option(choice.firstOption, first, PositionsPage, group, true);
            b.option(choice.secondOption, second, PositionsPage, group, false);
            list.append(choice);
        }
    };
    // Parity uses elements 0 and 1 of each OptionN array.
    choices(FrontTest::PositionParity, QStringLiteral("奇偶判断"), QStringLiteral("奇数"), QStringLiteral("偶数"), 0,
            [](int) { return 1; }, rows.parity);
    // Position 1 has its composite button at element 2, the others at 4.
    choices(FrontTest::PositionPrime, QStringLiteral("质合判断"), QStringLiteral("质数"), QStringLiteral("合数"), 3,
            [](int p) { return p == 1 ? 2 : 4; }, rows.prime);

    // Page "冷温热".
    testSwitch(FrontTest::Heat, HeatPage);
    // In these rows the lower box carries the higher element number of its pair, as with Text14_11
    // below Text14_10.
    rows.heat.append(b.range(QStringLiteral("冷码个数"), QStringLiteral("冷码个数"), QStringLiteral("Text14_11"),
                             QStringLiteral("0"), QStringLiteral("Text14_10"), QStringLiteral("3"), HeatPage));
    rows.heat.append(b.range(QStringLiteral("温码个数"), QStringLiteral("温码个数"), QStringLiteral("Text15_15"),
                             QStringLiteral("0"), QStringLiteral("Text15_14"), QStringLiteral("3"), HeatPage));
    rows.heat.append(b.range(QStringLiteral("热码个数"), QStringLiteral("热码个数"), QStringLiteral("Text18_3"),
                             QStringLiteral("0"), QStringLiteral("Text18_2"), QStringLiteral("3"), HeatPage));
    // The empty suffix makes these buttons' names exactly "与" and "或".
    b.patterns(QStringLiteral("Check17"), NumberAttributes::HeatPatternSplits, QString(), HeatPage,
               rows.heatPatterns, rows.andHeat, rows.orHeat);

    // The back-zone frame, in the order sh_hq tests them.
    rows.backZone.append(b.boundLists(QStringLiteral("js"), QStringLiteral("jsgs_1"), QStringLiteral("0"),
                                      QStringLiteral("jsgs_2"), QStringLiteral("2"), 0, 2));
    // Each back-zone row's boxes start at its first and last values, such as 3 and 23 for hz_cg.
    rows.backZone.append(b.boundLists(QStringLiteral("hz_cg"), QStringLiteral("hz_c_0"), QStringLiteral("3"),
                                      QStringLiteral("hz_c_1"), QStringLiteral("23"), 3, 23));
    rows.backZone.append(b.boundLists(QStringLiteral("hsw_cg"), QStringLiteral("hsw_c_0"), QStringLiteral("0"),
                                      QStringLiteral("hsw_c_1"), QStringLiteral("9"), 0, 9));
    rows.backZone.append(b.boundLists(QStringLiteral("ds"), QStringLiteral("dsgs_1"), QStringLiteral("0"),
                                      QStringLiteral("dsgs_2"), QStringLiteral("2"), 0, 2));
    return b;
}

const Builder &built()
{
    // A function-local static is built on the first call, with thread-safe initialization since
    // C++11, and the same instance is returned afterwards.
    static const Builder b = build();
    return b;
}

} // namespace

const std::array<FrontTestSwitch, FrontTestCount> &frontTestSwitches()
{
    // Entry order matters, because build reads these entries by FrontTest index; each entry is a
    // switch name and a caption.
    static const std::array<FrontTestSwitch, FrontTestCount> switches{{
        {QStringLiteral("基本缩号条件"), QStringLiteral("常用过滤")},
        {QStringLiteral("区间缩号"), QStringLiteral("区间缩号")},
        {QStringLiteral("尾数选号"), QStringLiteral("尾数选号")},
        {QStringLiteral("同尾组数"), QStringLiteral("同尾组数")},
        {QStringLiteral("遗漏选号"), QStringLiteral("遗漏选号")},
        {QStringLiteral("按位范围判断"), QStringLiteral("按位范围判断")},
        {QStringLiteral("按位奇偶判断"), QStringLiteral("按位奇偶判断")},
        {QStringLiteral("按位质合判断"), QStringLiteral("按位质合判断")},
        {QStringLiteral("位差缩号"), QStringLiteral("邻位差缩号")},
        {QStringLiteral("余数"), QStringLiteral("余数缩水")},
        {QStringLiteral("Check_201判断"), QStringLiteral("201判断")},
        {QStringLiteral("冷温热判断"), QStringLiteral("冷温热判断")},
        {QStringLiteral("分组过滤"), QStringLiteral("分组过滤")},
        {QStringLiteral("相生相克过滤"), QStringLiteral("相生相克")},
        {QStringLiteral("Che_cqls"), QStringLiteral("除去历史前区开奖号码")},
        {QStringLiteral("Che_wsgl"), QStringLiteral("尾数过滤")},
    }};
    return switches;
}

QString elementName(const QString &array, int index)
{
    // elementName("Text36", 3) gives "Text36_3".
    return array + u'_' + QString::number(index);
}

const QList<ConditionControl> &conditionControls()
{
    return built().controls;
}

const ConditionRows &conditionRows()
{
    return built().rows;
}

ControlValues ControlValues::design()
{
    ControlValues values;
    // The result is the start state: check boxes "0", option buttons "1" or "0", and boxes their
    // design texts.
    for (const ConditionControl &control : conditionControls())
        values.m_values.insert(control.name, control.design);
    return values;
}

void ControlValues::select(const QString &optionName)
{
    // Searches the option buttons for the name. On a match, every button of its group is set, only
    // the named one is checked, and the function returns.
    for (const ConditionControl &control : conditionControls()) {
        if (control.kind != ControlKind::OptionButton || control.name != optionName)
            continue;
        for (const ConditionControl &other : conditionControls()) {
            if (other.kind == ControlKind::OptionButton && other.group == control.group)
                setChecked(other.name, other.name == optionName);
        }
        return;
    }
    // A name that belongs to no option button is simply checked, as a check box would be.
    setChecked(optionName, true);
}
