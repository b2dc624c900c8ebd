#include "analysis/omission/form4.h"
#include "analysis/tail/Form24.h"
#include "analysis/zone/Form9.h"
#include "history/AppState.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/OpenedHistory.h"
#include "support/PictureTextFit.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QFontMetricsF>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A chart whose columns are draws, each named by an issue text along the
// bottom: where it is, which texts are its issues and where each draw's
// column stands.
struct ColumnChart
{
    std::function<std::unique_ptr<AnalysisWindow>()> open;
    int tab;
    QString picture;
    QString issues; // a label set, or the role of the written issues
    bool written;
    // The column of a row (scale x) and the row an issue text names, once
    // the chart is drawn.
    std::function<std::optional<double>(const AnalysisWindow &window, int row)> columnX;
    std::function<QString(int row)> issueText;
};

// The eleven columns of a band chart or the zone map, x = 10 c - 5, the
// newest draw in column 11.
std::optional<double> elevenColumnsX(const AnalysisWindow &, int row)
{
    const int column = row - (appState().RangeLast - 11);
    if (column < 1 || column > 11)
        return std::nullopt;
    return 10.0 * column - 5;
}

QString fullIssue(int row)
{
    return appState().DrawTable.issueText(row);
}

// A text of a chart, where the chart asks it to stand (its layout box in
// pixels, before the texts are laid out).
struct AskedText
{
    QString text;
    QRectF box;
};

QList<AskedText> askedTexts(const PictureBox &picture, const QString &source, bool written)
{
    const ChartScene &scene = picture.scene();
    auto boxOf = [](QPointF at, const QFont &font, const QString &text) {
        return QFontMetricsF(font).boundingRect(QRectF(at, QSizeF(1, 1)), Qt::AlignLeft | Qt::AlignTop, text);
    };
    QList<AskedText> texts;
    if (written) {
        for (const DrawItem &item : picture.items())
            if (item.kind == DrawItem::Text && item.role == source)
                texts.append({item.text, boxOf(scene.textPixel(item), item.font, item.text)});
    } else if (const LabelSet *set = picture.findLabels(source)) {
        for (const ChartLabel &label : set->elements())
            if (label.visible)
                texts.append({label.text, boxOf(scene.labelPixel(label), label.font, label.text)});
    }
    return texts;
}

// The columns of a chart in pixels, by the issue text of their draws, and
// every column.
struct Columns
{
    QHash<QString, double> byIssue;
    QList<double> all;
};

Columns columnsOf(const ColumnChart &chart, const AnalysisWindow &window, const PictureBox &picture)
{
    Columns columns;
    for (int row = 1; row <= appState().RangeLast; ++row)
        if (const auto x = chart.columnX(window, row)) {
            const double pixel = picture.toPixel({*x, 0}).x();
            columns.byIssue.insert(chart.issueText(row), pixel);
            columns.all << pixel;
        }
    return columns;
}

// Where a text stands that should stand under the column at `column`: the
// column passes through it, and its middle is nearer to that column than to
// any other. Empty when it does.
QString offItsColumn(const QString &text, const QRectF &box, double column, const QList<double> &columns)
{
    const QString where = QStringLiteral("\"%1\" at %2 .. %3 px, its column at %4 px")
                              .arg(text)
                              .arg(box.left(), 0, 'f', 1)
                              .arg(box.right(), 0, 'f', 1)
                              .arg(column, 0, 'f', 1);
    if (box.left() > column || column > box.right())
        return where;
    for (double other : columns)
        if (other != column && std::abs(box.center().x() - column) >= std::abs(box.center().x() - other))
            return where;
    return QString();
}
}
Q_DECLARE_METATYPE(ColumnChart)

// Every issue a chart writes under its columns stands under the column of
// the draw it names: the column passes through the text, and the text's
// middle is nearer to that column than to any other.
class IssueLabelsUnderColumnsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllWindows(); }

    void eachIssueUnderItsColumn_data()
    {
        QTest::addColumn<ColumnChart>("chart");
        QTest::addColumn<int>("columns"); // the issues standing inside the picture
        QTest::newRow("zone map") << ColumnChart{[] { return std::make_unique<Form9>(openedHistory()); }, 3,
                                                 "Picture2", "Label12", false, elevenColumnsX, fullIssue}
                                  << 10;
        QTest::newRow("tail band chart") << ColumnChart{[] { return std::make_unique<Form24>(openedHistory()); }, 6,
                                                        "Picture2", "Label13", false, elevenColumnsX, fullIssue}
                                         << 10;
        QTest::newRow("omission band chart")
            << ColumnChart{[] { return std::make_unique<form4>(openedHistory()); }, 6, "Picture2", "note", true,
                           elevenColumnsX, fullIssue}
            << 11;
        // Columns 5.5 apart from x = 0, the first left of the scale; the
        // issue's number within its year.
        QTest::newRow("omission hit chart")
            << ColumnChart{[] { return std::make_unique<form4>(openedHistory()); }, 8, "Picture1", "issue", true,
                           [](const AnalysisWindow &window, int row) -> std::optional<double> {
                               const int first = appState().RangeLast - static_cast<const form4 &>(window).HitChartSpan;
                               if (row < first || row > appState().RangeLast)
                                   return std::nullopt;
                               return 5.5 * (row - first);
                           },
                           [](int row) { return fullIssue(row).mid(4, 3); }}
            << 25;
    }
    void eachIssueUnderItsColumn()
    {
        QFETCH(ColumnChart, chart);
        QFETCH(int, columns);
        const TestProgramFolder folder;
        useShippedHistory();
        const std::unique_ptr<AnalysisWindow> window = chart.open();
        window->chooseTab(chart.tab);
        const PictureBox &picture = pictureNamed(*window, chart.picture);
        const double width = picture.width();

        const Columns columnsAt = columnsOf(chart, *window, picture);
        int checked = 0;
        for (const AskedText &issue : askedTexts(picture, chart.issues, chart.written)) {
            QVERIFY2(columnsAt.byIssue.contains(issue.text), qPrintable(issue.text));
            const double column = columnsAt.byIssue.value(issue.text);
            if (column < 0 || column > width)
                continue;
            ++checked;
            const QString off = offItsColumn(issue.text, issue.box, column, columnsAt.all);
            QVERIFY2(off.isEmpty(), qPrintable(off));
        }
        QCOMPARE(checked, columns);
    }

    // And each shows there, at every range: every issue the chart writes
    // under a column inside the picture, the current draw's among them where
    // the chart names it, each under its column and apart from the next.
    void everyIssueThatFitsShowsUnderItsColumn_data() { eachIssueUnderItsColumn_data(); }
    void everyIssueThatFitsShowsUnderItsColumn()
    {
        QFETCH(ColumnChart, chart);
        QFETCH(int, columns);
        const TestProgramFolder folder;
        for (const int rangeEnd : {0, 2018009, 2019095}) {
            useShippedHistory();
            if (rangeEnd)
                endRangeAt(rangeEnd);
            const std::unique_ptr<AnalysisWindow> window = chart.open();
            window->chooseTab(chart.tab);
            const PictureBox &picture = pictureNamed(*window, chart.picture);
            const Columns columnsAt = columnsOf(chart, *window, picture);
            const auto inside = [&](const QString &issue) {
                const double column = columnsAt.byIssue.value(issue, -1);
                return column >= 0 && column <= picture.width();
            };

            QStringList asked;
            for (const AskedText &issue : askedTexts(picture, chart.issues, chart.written))
                if (inside(issue.text))
                    asked << issue.text;
            QCOMPARE(asked.size(), columns);
            const QString newest = asked.last();
            const QString source = chart.written ? QStringLiteral("text '%1'").arg(chart.issues) : chart.issues;
            QList<PictureText> shown;
            for (const PictureText &text : pictureTexts(picture))
                if (text.source == source)
                    shown << text;
            std::sort(shown.begin(), shown.end(),
                      [](const PictureText &a, const PictureText &b) { return a.ink.left() < b.ink.left(); });
            QStringList shownIssues;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const PictureText &issue = shown[i];
                shownIssues << issue.text;
                if (!inside(issue.text))
                    continue;
                const QString off = offItsColumn(issue.text, issue.ink, columnsAt.byIssue.value(issue.text),
                                                 columnsAt.all);
                QVERIFY2(off.isEmpty(), qPrintable(off));
                if (i > 0)
                    QVERIFY2(issue.ink.left() - shown[i - 1].ink.right() >= issue.blank / 3,
                             qPrintable(QStringLiteral("\"%1\" runs together with \"%2\"")
                                            .arg(issue.text, shown[i - 1].text)));
            }
            QVERIFY2(shownIssues.contains(newest),
                     qPrintable(QStringLiteral("range to %1: the current draw's \"%2\" missing; shown: %3")
                                    .arg(rangeEnd)
                                    .arg(newest, shownIssues.join(u' '))));
            for (const QString &issue : asked)
                QVERIFY2(shownIssues.contains(issue),
                         qPrintable(QStringLiteral("range to %1: \"%2\" missing; shown: %3")
                                        .arg(rangeEnd)
                                        .arg(issue, shownIssues.join(u' '))));
        }
    }
};

QTEST_MAIN(IssueLabelsUnderColumnsTest)
#include "IssueLabelsUnderColumns_test.moc"
