#include "platform/StepPreview.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A window with a box, a list and a button, whose handler writes the box
// anew and counts its runs (one input may bring several events: a key is
// offered to the shortcuts before it is pressed).
struct Window
{
    QWidget window;
    QLineEdit *box = new QLineEdit(QStringLiteral("old"), &window);
    QComboBox *list = new QComboBox(&window);
    QPushButton *button = new QPushButton(QStringLiteral("go"), &window);
    int runs = 0;
    std::function<void()> alsoRun{};

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : {static_cast<QWidget *>(box), static_cast<QWidget *>(list),
                                 static_cast<QWidget *>(button)})
            layout->addWidget(control);
        list->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
        new StepPreview(&window, [this] {
            ++runs;
            box->setText(QStringLiteral("new"));
            if (alsoRun)
                alsoRun();
        });
        window.show();
    }
};
}

class StepPreviewTest : public QObject
{
    Q_OBJECT
private slots:
    // The handler runs before the control takes the input: a typed letter
    // goes after what the handler wrote, a key in the list steps from what
    // the handler left.
    void theHandlerRunsBeforeTheControlTakesTheInput()
    {
        Window w;
        QTest::keyClick(w.box, Qt::Key_End);
        QTest::keyClicks(w.box, QStringLiteral("5"));
        QCOMPARE(w.box->text(), QStringLiteral("new5"));

        w.alsoRun = [&w] { w.list->setCurrentIndex(2); };
        QSignalSpy activated(w.list, &QComboBox::activated);
        QTest::keyClick(w.list, Qt::Key_Up);
        QCOMPARE(w.list->currentText(), QStringLiteral("4"));
        QCOMPARE(activated.size(), 1);
    }

    // The entries a list opens count as part of its window.
    void aListsEntriesArePartOfItsWindow()
    {
        Window w;
        QTest::keyClick(w.list, Qt::Key_F4);
        QAbstractItemView *entries = w.list->view();
        QVERIFY(entries->isVisible());
        w.runs = 0;
        entries->setCurrentIndex(w.list->model()->index(1, 0));
        QTest::keyClick(entries, Qt::Key_Return);
        QVERIFY(w.runs > 0);
        QCOMPARE(w.list->currentText(), QStringLiteral("4"));
    }

    // Another window's input runs nothing.
    void anotherWindowsInputRunsNothing()
    {
        Window w;
        QLineEdit other;
        other.show();
        QTest::keyClicks(&other, QStringLiteral("ab"));
        QTest::mouseClick(&other, Qt::LeftButton);
        QCOMPARE(w.runs, 0);
    }

    // A dialog the handler shows holds the window: the click that started
    // it goes no further, and the next click is a click again.
    void aClickAnsweredWithADialogGoesNoFurther()
    {
        Window w;
        bool asked = false;
        w.alsoRun = [&] {
            if (asked)
                return;
            asked = true;
            QDialog dialog(&w.window);
            QTimer::singleShot(0, &dialog, &QDialog::accept);
            dialog.exec();
        };
        QSignalSpy clicked(w.button, &QPushButton::clicked);
        QTest::mouseClick(w.button, Qt::LeftButton);
        QVERIFY(asked);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!w.button->isDown());
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
    }
};

QTEST_MAIN(StepPreviewTest)
#include "StepPreview_test.moc"
