// The program's look: the 宋体 stand-in's advances, the compact controls'
// room for text, and wrapped texts that break where their blanks say.
#include "platform/DesignLook.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {
// The captions of the workbench's condition pages.
const QStringList PageCaptions{"常用过滤", "高级过滤", "尾数", "遗漏", "区间", "位差", "余数", "201", "按位", "冷温热"};

int captionsWidth(const QTabBar &strip)
{
    int width = 0;
    for (int tab = 0; tab < strip.count(); ++tab)
        width += strip.fontMetrics().horizontalAdvance(strip.tabText(tab));
    return width;
}

// The pixels each tab of the strip has beyond its caption, or -1 where
// they differ from tab to tab.
int padding(const QTabBar &strip)
{
    int found = -1;
    for (int tab = 0; tab < strip.count(); ++tab) {
        const int beyond = strip.tabRect(tab).width() - strip.fontMetrics().horizontalAdvance(strip.tabText(tab));
        if (tab > 0 && beyond != found)
            return -1;
        found = beyond;
    }
    return found;
}
}

class DesignLookTest : public QObject
{
    Q_OBJECT
private slots:
    void theStandInAdvancesAsSongti_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("cjk");
        QTest::addColumn<int>("ascii");
        QTest::newRow("9 pt") << 9.0 << 12 << 6;
        QTest::newRow("10.5 pt") << 10.5 << 14 << 7;
        QTest::newRow("12 pt") << 12.0 << 16 << 8;
    }
    void theStandInAdvancesAsSongti()
    {
        QFETCH(double, points);
        QFETCH(int, cjk);
        QFETCH(int, ascii);
        for (bool bold : {false, true}) {
            const QFontMetrics metrics(songtiFont(points, bold));
            QCOMPARE(metrics.horizontalAdvance(QStringLiteral("宋数：")), 3 * cjk);
            QCOMPARE(metrics.horizontalAdvance(QStringLiteral("09 Wi:")), 6 * ascii);
        }
        // The controls that name no font of their own use it too.
        QCOMPARE(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("尾数0")), 30);
    }

    void compactControlsLeaveTheirTextRoom()
    {
        QVERIFY(qobject_cast<DesignStyle *>(QApplication::style()));
        // A 13-pixel box close to its caption.
        QCheckBox box(QStringLiteral("除去尾数0"));
        box.resize(73, 17);
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect text = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
        // Columns 0..12 are the box; the caption starts after a 2-pixel gap.
        QCOMPARE(text.left(), 15);
        QVERIFY(text.width() >= QFontMetrics(box.font()).horizontalAdvance(box.text()));

        // A thin frame and a narrow drop-down button leave the issue's
        // digits room in a 97-pixel list.
        QComboBox list;
        list.resize(97, 20);
        QStyleOptionComboBox comboOption;
        comboOption.initFrom(&list);
        comboOption.frame = true;
        const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &comboOption,
                                                         QStyle::SC_ComboBoxEditField, &list);
        QCOMPARE(field, QRect(1, 1, 79, 18));
    }

    // A strip shares the room beyond its captions out among its tabs, up to
    // twelve pixels a tab; short of room, its tabs keep two.
    void tabsTakeTheRoomOfTheirStrip_data()
    {
        QTest::addColumn<int>("roomPerTab");
        QTest::addColumn<int>("expected");
        QTest::newRow("room to spare") << 40 << 12;
        QTest::newRow("some room") << 5 << 5;
        QTest::newRow("as much as compact tabs take") << 2 << 2;
        QTest::newRow("short of room") << -3 << 2;
    }
    void tabsTakeTheRoomOfTheirStrip()
    {
        QFETCH(int, roomPerTab);
        QFETCH(int, expected);
        QTabBar strip;
        strip.setExpanding(false);
        for (const QString &caption : PageCaptions)
            strip.addTab(caption);
        strip.resize(captionsWidth(strip) + roomPerTab * strip.count(), 20);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QCOMPARE(padding(strip), expected);
    }

    // A tab widget gives its strip no more than the strip asks for: the
    // strip takes the tab widget's room, and measures it again as it changes.
    void theStripOfATabWidgetTakesTheTabWidgetsRoom()
    {
        QTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("基本选号"));
        tabs.addTab(new QWidget, QStringLiteral("按位选号"));
        tabs.resize(400, 200);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QTRY_COMPARE(padding(*tabs.tabBar()), 12);
        tabs.resize(captionsWidth(*tabs.tabBar()) + 2 * 5, 200);
        QTRY_COMPARE(padding(*tabs.tabBar()), 5);
    }

    void wrappedTextBreaksAtItsBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        // Blanks that pad the line push the next list whole onto the next.
        QTest::newRow("padded") << QStringLiteral("奇数：1,3,5") + QString(10, u' ') + QStringLiteral("偶数：2,4,6")
                                << 150 << QStringList{QStringLiteral("奇数：1,3,5"), QStringLiteral("偶数：2,4,6")};
        // Without padding CJK text breaks between its characters.
        QTest::newRow("CJK") << QStringLiteral("相生号码为该组合一定会出现") << 60
                             << QStringList{QStringLiteral("相生号码为"), QStringLiteral("该组合一定"), QStringLiteral("会出现")};
        QTest::newRow("single blank") << QStringLiteral("例如 S|01 02;表示号码") << 78
                                      << QStringList{QStringLiteral("例如 S|01 02;"), QStringLiteral("表示号码")};
        // A padded word wider than a line breaks as any other.
        QTest::newRow("padded, too wide") << QStringLiteral("说明：  一二三四五六七八") << 60
                                          << QStringList{QStringLiteral("说明：  一"), QStringLiteral("二三四五六"),
                                                         QStringLiteral("七八")};
        QTest::newRow("line ends") << QStringLiteral("甲乙\n丙") << 60 << QStringList{QStringLiteral("甲乙"), QStringLiteral("丙")};
    }
    void wrappedTextBreaksAtItsBlanks()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        const QFontMetrics metrics(songtiFont(9));
        QCOMPARE(wrappedLines(metrics, text, width), lines);
        // The style lays a wrapped text out by the same lines.
        const QRect laid = QApplication::style()->itemTextRect(metrics, QRect(0, 0, width, 500),
                                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, true, text);
        QCOMPARE(laid.height(), int(lines.size()) * metrics.height());
    }
};

QTEST_MAIN(DesignLookTest)
#include "DesignLook_test.moc"
