/*
 * Checks how the lines of a scheme file map onto form controls. SchemeFile::text writes a
 * ControlValues setting as CRLF-separated lines, and SchemeFile::read reads such lines back into a
 * setting. SchemeFile::lines lists, for each line, the control it sets and the switch that gates
 * it. The tests write the design setting, swap single lines, and check which controls the read
 * sets, leaves or clears; line numbers in the tests count from 1.
 */
#include "workbench/SchemeFile.h"

#include <QTest>

namespace {

// The design setting on the pool tab, with nothing ticked.
ControlValues designSetting()
{
    // Starts from the design values and pins the banker option, banker list, pool tab and every
    // pool box, so a read that does not touch them leaves them as set here.
    ControlValues setting = ControlValues::design();
    setting.setChecked(SchemeFile::bankerOption(), true);
    setting.setText(SchemeFile::bankerList(), QString());
    setting.setText(SchemeFile::poolTab(), QStringLiteral("0"));
    for (int n = 1; n <= 35; ++n)
        setting.setChecked(SchemeFile::frontBox(n), false);
    for (int n = 1; n <= 12; ++n)
        setting.setChecked(SchemeFile::backBox(n), false);
    return setting;
}

using Edits = QList<std::pair<int, QString>>; // line number, text
using Expected = QList<std::pair<QString, QString>>; // control, value

}

// Registers the two aliases so they can serve as QTest data columns.
Q_DECLARE_METATYPE(Edits)
Q_DECLARE_METATYPE(Expected)

class SchemeFileTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutHasItsLines()
    {
        const auto &lines = SchemeFile::lines();
        QCOMPARE(lines.size(), SchemeFile::LayoutLines + 16);
        QCOMPARE(lines[183].control, QStringLiteral("Text40"));
        QCOMPARE(lines[183].gate, QStringLiteral("Che_wsgl"));
        QCOMPARE(lines[184].control, QStringLiteral("Check17_0"));
    }

    // Each case loads the design scheme with some lines replaced into a
    // setting whose bounds, lists and switches are set apart, and looks at
    // what the lines left.
    void readRules_data()
    {
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<Expected>("expected");
        // The flag piece may carry blanks, while the bound texts are copied with theirs, giving "
        // 40 " and "x ".
        QTest::newRow("range with flag 1") << Edits{{18, "和值= 1, 40 ,x ,0"}}
                                           << Expected{{"hz", "1"}, {"Text5_0", " 40 "}, {"Text5_1", "x "}};
        // A missing third piece leaves its bound text untouched.
        QTest::newRow("range with missing pieces") << Edits{{19, "重复号=1,4"}}
                                                   << Expected{{"重复号", "1"}, {"Text1_10", "4"}, {"Text1_9", "kept"}};
        // With flag 0 the bounds are not read, and a line without '=' leaves both the flag and the
        // bounds as they were.
        QTest::newRow("range with flag 0 keeps bounds") << Edits{{19, "重复号=0,4,5,0"}}
                                                        << Expected{{"重复号", "0"}, {"Text1_10", "kept"}};
        QTest::newRow("range without '='") << Edits{{19, "重复号1,4,5"}}
                                            << Expected{{"重复号", "1"}, {"Text1_10", "kept"}};
        // The text before '=' is ignored: the line's position alone picks 首尾差 and its bound.
        QTest::newRow("range key is not read") << Edits{{30, "whatever=1,3,30,0"}}
                                               << Expected{{"首尾差", "1"}, {"Text27_0", "3"}};
        QTest::newRow("range line at a switch position") << Edits{{17, "和值=1,3,4,0"}}
                                                          << Expected{{"基本缩号条件", "1"}};
        // Blanks around a switch line are ignored, and any text other than 0 leaves the switch
        // ticked here.
        QTest::newRow("switch with blanks") << Edits{{17, "  Enabled=0 "}} << Expected{{"基本缩号条件", "0"}};
        QTest::newRow("switch with other text") << Edits{{17, "Enabled=2"}} << Expected{{"基本缩号条件", "1"}};
        // A list keeps the text between the first '=' and the next one, without its leading blank.
        QTest::newRow("list read while its switch is ticked")
            << Edits{{8, "Enabled=1"}, {9, "Num= 01 02:1-2;= x"}} << Expected{{"分组过滤", "1"}, {"Text39", "01 02:1-2;"}};
        QTest::newRow("list switch off: list not read")
            << Edits{{8, "Enabled=0"}, {9, "Num=01:1-1;"}} << Expected{{"分组过滤", "0"}, {"Text39", "kept"}};
        // The banker list is read even when its switch line says 0, and the option stays ticked.
        QTest::newRow("banker option is never cleared")
            << Edits{{5, "Enabled=0"}, {6, "Num=05 12"}} << Expected{{"Option8", "1"}, {"Text19", "05 12"}};
        // Only "1", even with blanks around it, ticks a pattern box, and "2" clears it.
        QTest::newRow("pattern") << Edits{{118, "Check18(0)= 1 "}, {119, "Check18(1)=2"}}
                                 << Expected{{"Check18_0", "1"}, {"Check18_1", "0"}};
        QTest::newRow("both modes cleared") << Edits{{134, "与_201=0"}, {135, "或_201= 1"}}
                                            << Expected{{"与_201", "0"}, {"或_201", "0"}};
        QTest::newRow("second mode selected") << Edits{{170, "与=0"}, {171, "或=1"}}
                                              << Expected{{"与", "0"}, {"或", "1"}};
        QTest::newRow("position switch") << Edits{{144, " 第1位奇偶判断.value=1"}, {155, "第2位质合判断.value=1"}}
                                         << Expected{{"第1位奇偶判断", "1"}, {"第1位质合判断", "1"}, {"第2位质合判断", "0"}};
        QTest::newRow("odd/even by the name before '='")
            << Edits{{145, "Option1(1).Value =1"}, {147, "Option2(0) .Value =0"}, {149, " Option3(0).Value =7"}}
            << Expected{{"Option1_1", "1"}, {"Option1_0", "0"}, {"Option2_1", "1"}, {"Option3_0", "1"}};
        QTest::newRow("prime by the value")
            << Edits{{156, "Option1(2).Value =1"}, {158, "x= 0,1"}, {160, "Option3(3).Value = 0 ,1"}}
            << Expected{{"Option1_2", "1"}, {"Option1_3", "0"}, {"Option2_3", "1"}, {"Option3_4", "1"}};
        // Pieces that give no number in range, such as x, 36, 0 or "=5", are skipped, and numbers
        // not listed, such as 01, are cleared.
        QTest::newRow("front pool: the first 35 pieces that give a number")
            << Edits{{14, "Num=3 3  x 36 0 12 =5"}, {15, "Num1=12 7"}}
            << Expected{{"Check1_3", "1"}, {"Check1_12", "1"}, {"Check1_5", "0"}, {"Check1_1", "0"},
                        {"Check15_7", "1"}, {"Check15_12", "1"}, {"Check15_2", "0"}};
        QTest::newRow("front pool without '=' is cleared") << Edits{{14, "Num 3 4"}}
                                                           << Expected{{"Check1_1", "0"}, {"Check1_3", "0"}};
        // On tab 1 the front line is split at ';' into the positional texts with their blanks
        // kept. The pool boxes keep their ticks, so Check1_1 and Check15_1 stay ticked and
        // Check15_5 stays clear.
        QTest::newRow("positional lists on tab 1")
            << Edits{{13, "Enabled=1"}, {14, "Num= 01 02;03 ;04;05;06;07;08"}, {15, "Num1=5"}}
            << Expected{{"SSTab1", "1"}, {"Text43_0", " 01 02"}, {"Text43_1", "03 "}, {"Text43_5", "07"},
                        {"Check1_1", "1"}, {"Check15_5", "0"}, {"Check15_1", "1"}};
        QTest::newRow("tab with other text") << Edits{{13, "Enabled=x"}} << Expected{{"SSTab1", "0"}};
        QTest::newRow("heat patterns after the layout") << Edits{{185, "Check17(0)=1"}, {200, "Check17(15)=1"}}
                                                        << Expected{{"Check17_0", "1"}, {"Check17_15", "1"}};
        QTest::newRow("tail list read after its switch")
            << Edits{{183, "Enabled=1"}, {184, "Num=0 5:2-2;"}} << Expected{{"Che_wsgl", "1"}, {"Text40", "0 5:2-2;"}};
    }
    void readRules()
    {
        QFETCH(Edits, edits);
        QFETCH(Expected, expected);
        // Edit numbers count from 1, hence number - 1.
        QStringList lines = SchemeFile::text(designSetting()).split(QStringLiteral("\r\n"));
        for (const auto &[number, text] : edits)
            lines[number - 1] = text;

        // Before the load: switches ticked, pools 1 and back 1 ticked, every
        // text "kept".
        ControlValues setting = designSetting();
        // Pre-ticked boxes and "kept" texts make every change the read makes visible.
        for (const QString &name : {"基本缩号条件", "hz", "重复号", "首尾差", "分组过滤", "第1位质合判断"})
            setting.setChecked(name, true);
        setting.setChecked(SchemeFile::frontBox(1), true);
        setting.setChecked(SchemeFile::backBox(1), true);
        for (const QString &name : {"Text5_0", "Text5_1", "Text1_10", "Text1_9", "Text27_0", "Text39", "Text40"})
            setting.setText(name, QStringLiteral("kept"));

        SchemeFile::read(lines, setting);
        for (const auto &[name, value] : expected) {
            // An expected "0" or "1" is compared with the check state, and any other value with
            // the text.
            const bool flag = value == u"0" || value == u"1";
            QCOMPARE(flag ? QString::number(setting.checked(name)) : setting.text(name), value);
        }
    }

    void shortAndLongFiles()
    {
        ControlValues setting = designSetting();
        setting.setChecked(QStringLiteral("hz"), true);
        // Fewer lines set only their own controls.
        SchemeFile::read({"[Issue]", "471", "", "", "", "", "", "Enabled=1"}, setting);
        QVERIFY(setting.checked(QStringLiteral("分组过滤")));
        QVERIFY(setting.checked(QStringLiteral("hz")));
        // Lines after the last one are read and ignored.
        QStringList lines = SchemeFile::text(designSetting()).split(QStringLiteral("\r\n"));
        lines << QStringLiteral("Enabled=1") << QStringLiteral("Check17(0)=1");
        SchemeFile::read(lines, setting);
        // A full read sets every control back to the design values, undoing the ticks of 分组过滤 and
        // hz, and the two appended lines change nothing.
        QCOMPARE(setting, designSetting());
    }
};

QTEST_GUILESS_MAIN(SchemeFileTest)
#include "SchemeFile_test.moc"
