// Fills, sorts and paints a grid of several hundred thousand rows and prints
// the time each step takes and the memory the process holds after it.
#include "platform/FlexGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

// Returns the text after "VmRSS:" in /proc/self/status, trimmed, such as "12345 kB"; returns "?"
// if the file cannot be opened or has no such line.
static QString residentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("?");
}

int main(int argc, char **argv)
{
    // Without a chosen platform, the grid is drawn offscreen and needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // The first argument sets the row count, otherwise 324632; atoi turns non-numeric text into 0.
    const int rows = argc > 1 ? atoi(argv[1]) : 324632;
    QElapsedTimer timer;
    out << "start: " << residentMemory() << Qt::endl;

    FlexGrid grid;
    grid.resize(600, 400);
    grid.show();
    app.processEvents();

    timer.start();
    grid.setCols(4);
    // The extra row keeps data in rows 1..rows; the fill loop never writes row 0.
    grid.setRows(rows + 1);
    out << "set rows: " << timer.restart() << " ms, " << residentMemory() << Qt::endl;

    for (int row = 1; row <= rows; ++row) {
        grid.setText(row, 0, QString::number(row));
        // The first number is row % 35 + 1, zero-padded to two digits; for example, row 35 gives
        // "01 05 12 23 35 + 03 11".
        grid.setText(row, 1, QStringLiteral("%1 05 12 23 35 + 03 11").arg(row % 35 + 1, 2, 10, QChar(u'0')));
        // Spreads the values so the sort has work to do; for example, row 2 gives 15838 % 1000 =
        // 838.
        grid.setText(row, 2, QString::number((row * 7919) % 1000));
        // Rows not divisible by 3 get text and every third row stays empty, so the sort sees blank
        // cells too.
        grid.setText(row, 3, row % 3 ? QStringLiteral("中") : QString());
        grid.setRowData(row, row);
    }
    app.processEvents();
    out << "fill 4 columns: " << timer.restart() << " ms, " << residentMemory() << Qt::endl;

    // Colours column 2 of rows 1, 4, 7 and so on.
    for (int row = 1; row <= rows; row += 3)
        grid.setCellBackColor(row, 2, QColor(255, 0, 0));
    app.processEvents();
    out << "colour every third row: " << timer.restart() << " ms, " << residentMemory() << Qt::endl;

    grid.sort(2, FlexGrid::SortOrder::GenericDescending);
    app.processEvents();
    out << "sort generic descending: " << timer.restart() << " ms\n";

    grid.sort(1, FlexGrid::SortOrder::GenericAscending);
    app.processEvents();
    out << "sort texts ascending: " << timer.restart() << " ms\n";

    grid.setTopRow(rows / 2);
    // grab() paints the widget into a pixmap straight away, so the paint after scrolling falls
    // inside the timing.
    grid.grab();
    out << "scroll and paint: " << timer.restart() << " ms\n";

    // Shrinking to two rows shows whether the memory held by the cleared rows is given back.
    grid.setRows(2);
    app.processEvents();
    out << "shrink to 2 rows: " << timer.restart() << " ms, " << residentMemory() << Qt::endl;
    return 0;
}
