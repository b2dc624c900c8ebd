// Condition lists longer than 32,767 characters, the most a plain text box
// holds, reach the workbench whole through the list dialogs and through a
// scheme file: the filter applies their last items, and a scheme saved
// again writes them whole.
#include "workbench/Form33.h"

#include "common/BitCount.h"
#include "common/DrawText.h"
#include "platform/TextFile.h"
#include "support/TestProgramFolder.h"

#include <QListWidget>
#include <QTest>

#include "WorkbenchWindowHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// Numbers as the dialogs write them: two digits each, joined by blanks.
QString numbersText(const QList<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << twoDigits(n);
    return texts.join(u' ');
}

// Every three numbers of 01..27 at 0-3: items that every ticket passes,
// 2,925 of them, 38,025 characters.
QString everyThreeAtZeroToThree()
{
    QString list;
    for (int a = 1; a <= 27; ++a)
        for (int b = a + 1; b <= 27; ++b)
            for (int c = b + 1; c <= 27; ++c)
                list += numbersText({a, b, c}) + QStringLiteral(":0-3;");
    return list;
}

// Every six numbers of 01..14 apart: no ticket of five holds all six, so
// every ticket passes each of the 3,003 items (60,060 characters).
QString everySixApart()
{
    QString list;
    for (int mask = 0; mask < 1 << 14; ++mask) {
        if (bitCount(quint64(mask)) != 6)
            continue;
        QList<int> numbers;
        for (int n = 1; n <= 14; ++n)
            if (mask >> (n - 1) & 1)
                numbers << n;
        list += QStringLiteral("K|") + numbersText(numbers) + u';';
    }
    return list;
}

// Every tail at 0-5, which every ticket passes, 1,500 times (36,000 characters).
QString everyTailAtZeroToFive()
{
    return QStringLiteral("0 1 2 3 4 5 6 7 8 9:0-5;").repeated(1500);
}

void tickPools(Form33 *w)
{
    for (int n = 1; n <= 14; ++n)
        press(w, QStringLiteral("Check1_%1").arg(n));
    press(w, QStringLiteral("Check15_3"));
    press(w, QStringLiteral("Check15_7"));
}

// Compares a long text by its length first, so that a cut one reads short.
#define COMPARE_LONG(actual, expected)                                                                       \
    do {                                                                                                     \
        const QString actualText = (actual);                                                                 \
        const QString expectedText = (expected);                                                             \
        QCOMPARE(actualText.size(), expectedText.size());                                                    \
        QVERIFY(actualText == expectedText);                                                                 \
    } while (false)

}

class LongConditionListsTest : public WorkbenchTest
{
    Q_OBJECT

private slots:
    void init() { startTest(); }
    void cleanup()
    {
        for (const char *name : {"fzgl", "wsgl", "xsgl"})
            WorkbenchWindows::close(QString::fromLatin1(name));
        WorkbenchWindows::close();
    }

    // Front 01..14 and back 03 07 give 2,002 tickets; each list ends in an
    // item that only its whole text holds.
    void aLongListThroughItsDialog_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("listSwitch");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("kept");
        // Tickets holding 01 and 02: three more of the other twelve, C(12,3).
        QTest::newRow("groups") << u"分组过滤设定条件"_s << u"fzgl"_s << u"groups.fzl"_s << u"分组过滤"_s << u"Text39"_s
                                << everyThreeAtZeroToThree() + u"01 02:2-2;"_s << 2926 << 220;
        // Tickets not holding both 01 and 02: 2,002 less 220.
        QTest::newRow("together/apart") << u"相生相克过滤设定条件"_s << u"xsgl"_s << u"relations.fsk"_s
                                        << u"相生相克过滤"_s << u"Text21"_s << everySixApart() + u"K|01 02;"_s
                                        << 3004 << 1782;
        // Two of 01 02 11 12 and three of the other ten: C(4,2) x C(10,3).
        QTest::newRow("tail groups") << u"Bex_wsgl"_s << u"wsgl"_s << u"tails.fsk"_s << u"Che_wsgl"_s << u"Text40"_s
                                     << everyTailAtZeroToFive() + u"1 2:2-2;"_s << 1501 << 720;
    }
    void aLongListThroughItsDialog()
    {
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(QString, listSwitch);
        QFETCH(QString, box);
        QFETCH(QString, list);
        QFETCH(int, items);
        QFETCH(int, kept);
        QVERIFY(list.size() > 32767);
        Form33 *w = WorkbenchWindows::open();
        tickPools(w);
        press(w, QStringLiteral("cshm"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("2002"));

        press(w, opener);
        QWidget *d = WindowRegistry::instance().loaded(dialog);
        QVERIFY(d);
        m_folder.write(file, list.toLatin1());
        m_windows.nextFile = m_folder.file(file);
        press(d, QStringLiteral("调出条件"));
        QCOMPARE(child<QListWidget>(d, QStringLiteral("List1"))->count(), items);
        press(d, QStringLiteral("确定"));
        COMPARE_LONG(textOf(w, box), list);

        press(w, listSwitch);
        press(w, QStringLiteral("后缩号"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QString::number(kept));
    }

    // A scheme whose three list lines are that long loads them whole, the
    // filter applies them whole, and saving it again writes the same file.
    void aSchemeOfLongListsLoadsAndSavesWhole()
    {
        const QString groups = everyThreeAtZeroToThree() + QStringLiteral("01 02:2-2;");
        const QString relations = everySixApart() + QStringLiteral("K|03 04;");
        const QString tails = everyTailAtZeroToFive() + QStringLiteral("1 2:2-2;");

        Form33 *w = WorkbenchWindows::open();
        tickPools(w);
        const QString pools = m_folder.file(QStringLiteral("pools.flt"));
        m_windows.nextFile = pools;
        press(w, QStringLiteral("保存方案"));
        QStringList lines = TextFile::readLines(pools);
        QVERIFY(lines.size() >= 184);
        const std::pair<int, QString> listLines[] = {{9, groups}, {181, relations}, {184, tails}};
        for (const auto &[line, list] : listLines) {
            lines[line - 2] = QStringLiteral("Enabled=1");
            lines[line - 1] = QStringLiteral("Num=") + list;
        }
        const QString scheme = m_folder.file(QStringLiteral("long lists.flt"));
        QVERIFY(TextFile::write(scheme, lines.join(QStringLiteral("\r\n"))));

        w = WorkbenchWindows::open();
        m_windows.nextFile = scheme;
        press(w, QStringLiteral("导入方案"));
        COMPARE_LONG(textOf(w, QStringLiteral("Text39")), groups);
        COMPARE_LONG(textOf(w, QStringLiteral("Text21")), relations);
        COMPARE_LONG(textOf(w, QStringLiteral("Text40")), tails);

        press(w, QStringLiteral("cshm"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("2002"));
        press(w, QStringLiteral("后缩号"));
        // 01 and 02 (so neither 11 nor 12), and not both 03 and 04: three of
        // the ten numbers 03..10, 13, 14, less the eight with 03 and 04.
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("112"));

        const QString again = m_folder.file(QStringLiteral("again.flt"));
        m_windows.nextFile = again;
        press(w, QStringLiteral("保存方案"));
        const QStringList saved = TextFile::readLines(again);
        QCOMPARE(saved.size(), lines.size());
        for (const auto &[line, list] : listLines)
            COMPARE_LONG(saved[line - 1], QStringLiteral("Num=") + list);
        QVERIFY(fileBytes(again) == fileBytes(scheme));
    }
};

QTEST_MAIN(LongConditionListsTest)
#include "LongConditionLists_test.moc"
