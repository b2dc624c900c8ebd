/*
 * Qt Test cases for TicketFile, a file of fixed-length records numbered from 1, where record k
 * starts at byte (k - 1) × length with a 16-bit little-endian text length and then the text. Each
 * test creates its file in the shared temporary directory m_dir and then writes, reads, reopens or
 * closes it. The cases cover the byte layout, reading back after a reopen, create() emptying an
 * existing file, overlong text clearing its record, failed writes surfacing at flush() and
 * close(), and GBK text.
 */
#include "tickets/TicketFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "WorkbenchTestHelpers.h"

class TicketFileTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Every test shares m_dir, so each one passes its own file name.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void recordLayout_data()
    {
        QTest::addColumn<int>("recordLength");
        QTest::newRow("workbench") << 30;
        QTest::newRow("pair chart") << 50;
        // Each row runs recordLayout with one record length.
        QTest::newRow("taken over") << 128;
    }
    void recordLayout()
    {
        QFETCH(int, recordLength);
        const QString name = path("layout.rnd");
        {
            TicketFile file;
            QVERIFY(file.create(name, recordLength));
            QVERIFY(file.write(2, "03 11 18 25 31 + 04 12"));
            QVERIFY(file.close());
        }
        const QByteArray bytes = fileBytes(name);
        // Writing only record 2 makes the file exactly two records long, for example 60 bytes at
        // length 30, with record 1's bytes left zero.
        QCOMPARE(bytes.size(), 2 * recordLength);
        // Record 1 was never written: zero length.
        QCOMPARE(bytes.left(2), QByteArray(2, '\0'));
        // Record 2 at byte 1 * length: 22 as 16-bit little endian, then the text.
        const QByteArray record = bytes.mid(recordLength);
        QCOMPARE(record.left(2), QByteArray("\x16\x00", 2));
        QCOMPARE(record.mid(2, 22), QByteArray("03 11 18 25 31 + 04 12"));
    }

    void readsBackAndReopensWithoutTruncating()
    {
        const QString name = path("reopen.rnd");
        {
            TicketFile file;
            QVERIFY(file.create(name, 30));
            // The block ends without close(), so the reopen below reads whatever the destructor
            // left on disk.
            for (int k = 1; k <= 20000; ++k)
                file.write(k, QByteArray::number(k));
        }
        TicketFile file;
        // open() keeps the existing records, and a record past the last one written reads as
        // empty.
        QVERIFY(file.open(name, 30));
        QCOMPARE(file.read(1), QByteArrayView("1"));
        QCOMPARE(file.read(20000), QByteArrayView("20000"));
        QCOMPARE(file.read(20001), QByteArrayView());
        // Writing after reading shows at once, in and outside the read block.
        QVERIFY(file.write(2, "two"));
        QVERIFY(file.write(19999, "late"));
        QCOMPARE(file.read(2), QByteArrayView("two"));
        QCOMPARE(file.read(19999), QByteArrayView("late"));
        QCOMPARE(file.readText(3), QStringLiteral("3"));
        file.close();
        // 20000 × 30 = 600000 bytes: reopening and writing neither truncated nor grew the file.
        QCOMPARE(fileBytes(name).size(), 20000 * 30);

        // create() starts afresh.
        QVERIFY(file.create(name, 30));
        // create() on an existing name empties it, so record 1 now reads as empty.
        QCOMPARE(file.read(1), QByteArrayView());
    }

    void overlongTextLeavesAnEmptyRecord()
    {
        TicketFile file;
        QVERIFY(file.create(path("long.rnd"), 30));
        // 28 bytes of text plus the 2 length bytes fill a 30-byte record exactly.
        QVERIFY(file.write(1, QByteArray(28, 'x')));
        QVERIFY(file.write(2, "old"));
        // 29 bytes would need 31, so the write fails and record 2 loses "old" instead of keeping
        // it.
        QVERIFY(!file.write(2, QByteArray(29, 'x')));
        QCOMPARE(file.read(1), QByteArrayView(QByteArray(28, 'x')));
        QCOMPARE(file.read(2), QByteArrayView());
    }

    // Records that do not reach the disk are reported, however few they are.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("a few") << 100;
        QTest::newRow("many") << 20000;
    }
    void failedWriteIsReported()
    {
        QFETCH(int, records);
        TicketFile file;
        QVERIFY(file.create(path("full.rnd"), 30));
        {
            // 300 bytes holds ten 30-byte records, so both rows write past the limit; the results
            // of the single writes are ignored because the failure must show up at flush().
            const FileSizeLimit limit(300);
            for (int k = 1; k <= records; ++k)
                file.write(k, "01 02 03 04 05 + 06 07");
            QVERIFY(!file.flush());
        }
        // close() still reports the failure after the limit's scope has ended.
        QVERIFY(!file.close());
    }

    void gbkText()
    {
        TicketFile file;
        QVERIFY(file.create(path("gbk.rnd"), 30));
        QVERIFY(file.writeText(1, QStringLiteral("第1注")));
        // In GBK each of the two Chinese characters takes two bytes and the digit one, giving 5
        // bytes.
        QCOMPARE(file.read(1).size(), 5);
        QCOMPARE(file.readText(1), QStringLiteral("第1注"));
    }
};

QTEST_GUILESS_MAIN(TicketFileTest)
#include "TicketFile_test.moc"
