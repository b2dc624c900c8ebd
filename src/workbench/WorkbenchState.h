#pragma once

#include "tickets/TicketFile.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>

// Which condition frame and filter buttons the workbench offers: the last
// generation decides (front tickets or back pairs).
enum class WorkbenchMode { Front, Pair };

// One row of the result grid: the record's number in the set and its text.
struct PageRow
{
    qint64 number = 0;
    QString text;
};

struct TicketListImport
{
    bool readable = false;      // false: the chosen file could not be read; nothing changed
    bool created = false;       // false: TEMP.RND could not be made; nothing changed
    bool written = false;       // false: its records did not all reach the disk; nothing changed
    qint64 lines = 0;           // records of the new set
    qint64 tooLong = 0;         // lines left as empty records
    QList<qint64> firstTooLong; // the first of them, at most FirstTooLongKept
    static constexpr qsizetype FirstTooLongKept = 5;
};

enum class TicketListSave { Written, EmptySet, CannotWrite };

// The filter workbench's state that lives as long as the program and that
// its window, prize check and report dialogs share: the number pools, the
// current ticket set with its size and mode, and the result pages.
class WorkbenchState
{
public:
    static constexpr qint64 PageSize = 1000;
    // The record length of a set that the back-pair list hands over.
    static constexpr int TakenOverRecordLength = 128;

    // Ticked numbers of the two pools, indexed by number (index 0 unused);
    // kept when the window closes.
    std::array<bool, 36> FrontSelection{};
    std::array<bool, 13> BackSelection{};

    WorkbenchMode mode = WorkbenchMode::Front;

    qint64 SetSize = 0;
    QString SetFileNo;
    qint64 PageCount = 0;
    qint64 CurrentPage = 0;
    qint64 PageStart = 0;

    // CurrentSet: the ticket file opened last, or nullptr before the first set.
    TicketFile *currentSet() { return m_current.get(); }

    // The window's load: the result list starts empty (the file stays open)
    // and the buttons are those of front mode.
    void startWindow();

    // The setting "path" read afresh into WorkPath.
    static void readWorkPath();
    // A work file in WorkPath; the program folder when WorkPath names no folder.
    static QString workFile(const QString &name);

    // A new set is written beside the work file at `path` and replaces it
    // only once every record is on disk, so a run that fails half way (a
    // full disk) leaves the current set, its size, its page and its file as
    // they were. beginWorkFile makes the file written beside it (nullptr
    // when it cannot be made); commitWorkFile puts it in place and adopts
    // it with `size` records, or removes it and returns false.
    std::unique_ptr<TicketFile> beginWorkFile(const QString &path);
    bool commitWorkFile(std::unique_ptr<TicketFile> file, const QString &path, qint64 size);
    // Removes the files a generation or filter run that was killed left
    // beside the work files in WorkPath.
    static void removeUnfinishedWorkFiles();
    // Makes a written file the current set with its size and resets the pages
    // to page 1; the previous set's file is closed.
    void adopt(std::unique_ptr<TicketFile> file, qint64 size);
    void closeFiles();

    // Records PageStart + 1 .. PageStart + 1000 as far as the set reaches.
    QList<PageRow> page();
    // Paging commands; true when the page is to be shown (again).
    bool previousPage();
    bool nextPage();
    bool goToPage(QStringView typed);

    // Every record of the set as one line ended by CR LF, bytes as stored.
    TicketListSave saveTicketList(const QString &path);
    // Each line of a text file as one record of a new set in TEMP.RND.
    TicketListImport importTicketList(const QString &path);
    // Takes TEMP.RND of the program folder, as the back-pair list wrote it
    // with `size` records of 128 bytes, as the current set.
    bool takeOverTempSet(qint64 size);

private:
    std::unique_ptr<TicketFile> m_current;
};

WorkbenchState &workbenchState();

// Names of the work files.
namespace WorkFiles {
inline const QString Generated = QStringLiteral("TEMP.RND");
inline const QString Filtered = QStringLiteral("FLT.RND");
inline const QString Pairs = QStringLiteral("TEMP1.RND");
inline const QString FilteredPairs = QStringLiteral("FLT_H.RND");
inline const std::array<QString, 4> All{Generated, Filtered, Pairs, FilteredPairs};
}
