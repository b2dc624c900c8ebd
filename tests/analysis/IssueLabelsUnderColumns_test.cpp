#include "analysis/omission/form4.h"
#include "analysis/tail/Form24.h"
#include "analysis/zone/Form9.h"
#include "history/AppState.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QFontMetricsF>
#include <QTest>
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

        // Each column in pixels, by the issue text of its draw.
        QHash<QString, double> columnAt;
        QList<double> allColumns;
        for (int row = 1; row <= appState().RangeLast; ++row)
            if (const auto x = chart.columnX(*window, row)) {
                const double pixel = picture.toPixel({*x, 0}).x();
                columnAt.insert(chart.issueText(row), pixel);
                allColumns << pixel;
            }

        int checked = 0;
        for (const AskedText &issue : askedTexts(picture, chart.issues, chart.written)) {
            QVERIFY2(columnAt.contains(issue.text), qPrintable(issue.text));
            const double column = columnAt.value(issue.text);
            if (column < 0 || column > width)
                continue;
            ++checked;
            const double middle = issue.box.center().x();
            const QString where = QStringLiteral("\"%1\" at %2 .. %3 px, its column at %4 px")
                                      .arg(issue.text)
                                      .arg(issue.box.left(), 0, 'f', 1)
                                      .arg(issue.box.right(), 0, 'f', 1)
                                      .arg(column, 0, 'f', 1);
            QVERIFY2(issue.box.left() <= column && column <= issue.box.right(), qPrintable(where));
            for (double other : allColumns)
                QVERIFY2(other == column || std::abs(middle - column) < std::abs(middle - other), qPrintable(where));
        }
        QCOMPARE(checked, columns);
    }
};

QTEST_MAIN(IssueLabelsUnderColumnsTest)
#include "IssueLabelsUnderColumns_test.moc"
