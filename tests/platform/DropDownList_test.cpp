/*
 * Tests placeInOrder, which finds where a text falls among numeric entries sorted either way, and
 * DropDownList's behaviour after showText. Cases cover a text that is an entry and one that is
 * not: the arrow keys, the opened popup, Return, Escape and the mouse wheel. IssueWindow builds a
 * shown window holding a line edit and a typeable list, so focus has somewhere to go besides the
 * list.
 */
#include "platform/DropDownList.h"

#include "platform/TextBox.h"
#include "support/Controls.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Ascending, so the oldest issue has index 0.
const QStringList Issues{"2018009", "2018010", "2018011", "2018012", "2018013"};

// A typeable list of issues, oldest first, in a window that has it and a box.
struct IssueWindow
{
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    DropDownList *list = new DropDownList(&window);

    explicit IssueWindow(const QStringList &entries = Issues)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(list);
        makeTypeable(*list);
        // NoInsert keeps typed or shown texts from being added as new entries, so the entry count
        // stays fixed.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems(entries);
        window.show();
    }
};

int highlighted(const QComboBox &list)
{
    // The row highlighted in the open popup, which can differ from the combo box's current index.
    return list.view()->currentIndex().row();
}
}

class DropDownListTest : public QObject
{
    Q_OBJECT
private slots:
    void placeInOrder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        // before and after are the indexes of the entries on either side of the text (-1 and size
        // mean past either end). nearest is the entry index picked for it.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("nearest");
        const QStringList newestFirst{"2018013", "2018012", "2018011", "2018010", "2018009"};
        QTest::newRow("older than every entry") << Issues << "2016116" << -1 << 0 << 0;
        // Past the last of 5 entries: before 4, after 5; nearest is kept inside the list at 4.
        QTest::newRow("newer than every entry") << Issues << "2020003" << 4 << 5 << 4;
        QTest::newRow("between two entries") << QStringList{"3", "5", "9"} << "7" << 1 << 2 << 2;
        // "05" reads as 5, equal to the entry at 1, so it sits between before 0 and after 2 with
        // nearest 1.
        QTest::newRow("an entry of its own value") << QStringList{"3", "5", "9"} << "05" << 0 << 2 << 1;
        // With newest first, the oldest text falls after the last index: before 4, after 5.
        QTest::newRow("newest first, older than all") << newestFirst << "2016116" << 4 << 5 << 4;
        QTest::newRow("newest first, newer than all") << newestFirst << "2020003" << -1 << 0 << 0;
        QTest::newRow("a text that is no number reads 0") << QStringList{"3", "5"} << "abc" << -1 << 0 << 0;
        // With no entries there is a place but no nearest entry, so nearest is -1.
        QTest::newRow("no entries") << QStringList{} << "7" << -1 << 0 << -1;
    }
    void placeInOrder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, nearest);
        const std::optional<OrderPlace> place = ::placeInOrder(entries, text);
        QVERIFY(place);
        QCOMPARE(place->before, before);
        QCOMPARE(place->after, after);
        QCOMPARE(place->nearest(int(entries.size())), nearest);
    }

    void entriesThatAreNoNumbersKeepNoOrder()
    {
        // One entry that is no number means the entries have no order, and no place is returned.
        QVERIFY(!::placeInOrder({"3", "所有奖项"}, "3"));
    }

    // The entry shown is the current one: the keys step from it, the entries
    // open there and Return keeps it.
    void theListStepsFromTheEntryItShows()
    {
        IssueWindow w;
        w.list->showText(QStringLiteral("2018011"));
        // Showing a text that is an entry selects that entry.
        QCOMPARE(w.list->currentIndex(), 2);
        QSignalSpy picks(w.list, &QComboBox::activated);
        QTest::keyClick(w.list, Qt::Key_Down);
        QCOMPARE(w.list->currentText(), QStringLiteral("2018012"));
        QTest::keyClick(w.list, Qt::Key_Up);
        QTest::keyClick(w.list, Qt::Key_Up);
        QCOMPARE(w.list->currentText(), QStringLiteral("2018010"));
        // Each of the three key steps counts as a pick.
        QCOMPARE(picks.size(), 3);

        // Set as a plain list's text is set, an entry is found all the same.
        w.list->setEditText(QStringLiteral("2018013"));
        QTest::keyClick(w.list, Qt::Key_F4);
        QVERIFY(w.list->view()->isVisible());
        // The popup opens on the entry matching the edit text even though it was set with
        // setEditText rather than showText.
        QCOMPARE(highlighted(*w.list), 4);
        QTest::keyClick(w.list->view(), Qt::Key_Return);
        QCOMPARE(w.list->currentText(), QStringLiteral("2018013"));
        QCOMPARE(w.list->currentIndex(), 4);
    }

    // A text no entry holds stands where it comes in the entries' order.
    void aTextOutsideTheEntriesStandsInTheirOrder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterDown");
        QTest::addColumn<QString>("afterUp");
        QTest::addColumn<int>("opensAt");
        QStringList newestFirst = Issues;
        std::reverse(newestFirst.begin(), newestFirst.end());
        // Older than every ascending entry: Down moves to the first entry, Up has nothing before
        // it and keeps the shown text, and the popup opens at 0.
        QTest::newRow("older than the entries") << Issues << "2016116" << "2018009" << "2016116" << 0;
        QTest::newRow("newer than the entries") << Issues << "2020003" << "2020003" << "2018013" << 4;
        QTest::newRow("newest first, older than the entries")
            << newestFirst << "2016116" << "2016116" << "2018009" << 4;
        // "05" equals the entry "5" at index 4. Stepping from it goes one past that entry either
        // way ("6" down, "4" up), and the popup opens on "5".
        QTest::newRow("a number written otherwise")
            << QStringList{"1", "2", "3", "4", "5", "6"} << "05" << "6" << "4" << 4;
    }
    void aTextOutsideTheEntriesStandsInTheirOrder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        QFETCH(QString, afterDown);
        QFETCH(QString, afterUp);
        QFETCH(int, opensAt);
        // A fresh window for each key, so each step starts from the shown text and not from the
        // previous step.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            IssueWindow w(entries);
            w.list->showText(shown);
            QCOMPARE(w.list->currentText(), shown);
            // A text no entry holds leaves no current entry.
            QCOMPARE(w.list->currentIndex(), -1);
            QTest::keyClick(w.list, key);
            QCOMPARE(w.list->currentText(), key == Qt::Key_Down ? afterDown : afterUp);
        }
        IssueWindow w(entries);
        w.list->showText(shown);
        QTest::keyClick(w.list, Qt::Key_F4);
        QCOMPARE(highlighted(*w.list), opensAt);
        // Escape closes the popup without picking, so the shown text stays.
        QTest::keyClick(w.list->view(), Qt::Key_Escape);
        QCOMPARE(w.list->currentText(), shown);
    }

    // A passing wheel leaves an unfocused list as it is and scrolls what
    // holds it; over the list that has the focus it steps.
    void onlyAFocusedListTakesTheWheel()
    {
        QScrollArea area;
        auto *content = new QWidget;
        // The content is taller than the area, so the area has room to scroll when the wheel
        // passes through.
        content->setMinimumHeight(2000);
        auto *box = new QLineEdit(content);
        auto *list = new DropDownList(content);
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(box);
        layout->addWidget(list);
        // Typeable, so that the wheel meets its typing box first.
        makeTypeable(*list);
        list->addItems(Issues);
        area.setWidget(content);
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        // Showing the text before the list is unfocused ensures the check at the end sees a change
        // made by the wheel alone.
        list->showText(QStringLiteral("2018011"));
        area.ensureWidgetVisible(list);
        box->setFocus();
        // Position before the wheel turn, to see whether the turn scrolled the area.
        const int scrolled = area.verticalScrollBar()->value();
        QSignalSpy picks(list, &QComboBox::activated);
        turnWheel(*list);
        QCOMPARE(list->currentText(), QStringLiteral("2018011"));
        QVERIFY(!list->hasFocus());
        QVERIFY(picks.isEmpty());
        QVERIFY(area.verticalScrollBar()->value() > scrolled);

        list->setFocus();
        turnWheel(*list);
        QCOMPARE(list->currentText(), QStringLiteral("2018012"));
        // One step down from "2018011" with the list focused.
        QCOMPARE(picks.size(), 1);
    }
};

QTEST_MAIN(DropDownListTest)
#include "DropDownList_test.moc"
