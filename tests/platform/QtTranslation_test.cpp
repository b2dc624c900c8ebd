/*
 * Checks that installChineseQtTexts gives Qt's own standard texts in Chinese, both the message box
 * buttons and the labels of the non-native file dialog. It also checks that runInChinese sets the
 * program's default locale to zh_CN while the system locale stays C.
 */
#include "platform/QtTranslation.h"

#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class QtTranslationTest : public QObject
{
    Q_OBJECT
private slots:
    // The tests run in the C locale: the texts are Chinese all the same.
    void qtTextsAreChineseWhateverTheLocale()
    {
        // This precondition keeps the test meaningful: under a Chinese system locale the texts
        // below would match even without the installed translation.
        QCOMPARE(QLocale::system().language(), QLocale::C);
        QVERIFY(installChineseQtTexts());
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        QFileDialog dialog;
        // A native dialog would take its labels from the platform, so only Qt's own dialog shows
        // whether the translation applies.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("取消"));
        QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("查找范围："));
    }

    // Dates and day names follow the program's locale, not the system's.
    void theProgramRunsInChinese()
    {
        runInChinese();
        QCOMPARE(QLocale::system().language(), QLocale::C);
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
        QCOMPARE(QLocale().dayName(1), QStringLiteral("星期一"));
    }
};

QTEST_MAIN(QtTranslationTest)
#include "QtTranslation_test.moc"
