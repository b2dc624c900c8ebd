/*
 * Holds the single workbench state and manages its current ticket file. New sets are built through
 * beginWorkFile, which opens a ".part" file beside the target. commitWorkFile then closes that
 * file, renames it over the target and reopens it, and adopt makes it current and resets paging.
 * page, the paging commands, saveTicketList and importTicketList all read the file held in
 * m_current.
 */
#include "workbench/WorkbenchState.h"

#include "common/NumberText.h"
#include "history/AppState.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>
#include <filesystem>

WorkbenchState &workbenchState()
{
    // One instance for the whole program, created on first use.
    static WorkbenchState state;
    return state;
}

void WorkbenchState::startWindow()
{
    // Only the counters and mode are reset; m_current stays open.
    SetSize = 0;
    PageCount = 0;
    CurrentPage = 0;
    PageStart = 0;
    mode = WorkbenchMode::Front;
}

void WorkbenchState::readWorkPath()
{
    appState().WorkPath = SettingsStore::get(QStringLiteral("qvnr_dlt"), QStringLiteral("Startup"),
                                             QStringLiteral("path"));
}

QString WorkbenchState::workFile(const QString &name)
{
    return ProgramFolder::fileIn(appState().WorkPath, {name});
}

namespace {
QString besideName(const QString &path)
{
    // A run writes to "NAME.part", for example TEMP.RND.part, and only the rename replaces NAME.
    return path + QStringLiteral(".part");
}
}

std::unique_ptr<TicketFile> WorkbenchState::beginWorkFile(const QString &path)
{
    auto file = std::make_unique<TicketFile>();
    // If creation fails, any partly made ".part" file is removed before reporting nullptr.
    if (!file->create(besideName(path), TicketFile::WorkbenchRecordLength)) {
        QFile::remove(besideName(path));
        return nullptr;
    }
    return file;
}

void WorkbenchState::removeUnfinishedWorkFiles()
{
    for (const QString &name : WorkFiles::All)
        QFile::remove(besideName(workFile(name)));
}

bool WorkbenchState::commitWorkFile(std::unique_ptr<TicketFile> file, const QString &path, qint64 size)
{
    const QString written = file->path();
    // If closing fails, the written data may be incomplete, so the file is dropped and the current
    // set is left untouched.
    if (!file->close()) {
        QFile::remove(written);
        return false;
    }
    // The set being replaced may be the current one (a second filter run).
    const bool replacesCurrent = m_current && m_current->path() == path;
    // The current file is closed before the rename replaces it, and is reopened below if the
    // rename fails.
    if (replacesCurrent)
        m_current->close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(written).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(written);
        if (replacesCurrent)
            m_current->open(path, m_current->recordLength());
        return false;
    }
    auto replaced = std::make_unique<TicketFile>();
    // The renamed file is reopened as the new set; if that fails, nothing is current and the size
    // becomes 0.
    if (!replaced->open(path, TicketFile::WorkbenchRecordLength)) {
        adopt(nullptr, 0);
        return false;
    }
    adopt(std::move(replaced), size);
    return true;
}

void WorkbenchState::adopt(std::unique_ptr<TicketFile> file, qint64 size)
{
    // The file is flushed before it becomes current.
    if (file)
        file->flush();
    m_current = std::move(file);
    SetFileNo = m_current ? QStringLiteral("1") : QString();
    SetSize = size;
    // 2500 records give 2 + 1 = 3 pages.
    PageCount = SetSize / PageSize + 1;
    CurrentPage = 1;
    PageStart = 0;
}

void WorkbenchState::closeFiles()
{
    m_current.reset();
    SetFileNo.clear();
}

QList<PageRow> WorkbenchState::page()
{
    QList<PageRow> rows;
    // With SetSize 2500 and PageStart 2000, count is 500; beyond the end it is 0 or less, giving
    // an empty list.
    const qint64 count = std::min(PageSize, SetSize - PageStart);
    if (count <= 0 || !m_current)
        return rows;
    rows.reserve(count);
    for (qint64 j = 1; j <= count; ++j)
        rows.append({PageStart + j, m_current->readText(PageStart + j)});
    return rows;
}

bool WorkbenchState::previousPage()
{
    // Page 1 never goes lower.
    CurrentPage = std::max<qint64>(CurrentPage - 1, 1);
    PageStart = (CurrentPage - 1) * PageSize;
    return true;
}

bool WorkbenchState::nextPage()
{
    if (CurrentPage < PageCount) {
        ++CurrentPage;
        PageStart = (CurrentPage - 1) * PageSize;
        return true;
    }
    // On the last page this returns true only when there is a single page.
    return PageCount == 1;
}

bool WorkbenchState::goToPage(QStringView typed)
{
    // A page outside 1..PageCount is rejected, so "0" or a value above the count changes nothing.
    const double page = numberFromText(typed);
    if (page < 1 || page > double(PageCount))
        return false;
    // A page typed with a fraction goes to its whole part.
    CurrentPage = qint64(std::floor(page));
    PageStart = (CurrentPage - 1) * PageSize;
    return true;
}

TicketListSave WorkbenchState::saveTicketList(const QString &path)
{
    if (SetSize <= 0)
        return TicketListSave::EmptySet;
    // Written aside and renamed at the end, so a failing disk leaves an
    // existing list of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return TicketListSave::CannotWrite;
    QByteArray chunk;
    for (qint64 k = 1; k <= SetSize; ++k) {
        if (m_current)
            chunk.append(m_current->read(k));
        chunk.append("\r\n", 2);
        // A chunk is also written at the last record, so nothing stays in memory after the loop.
        if (chunk.size() >= (1 << 20) || k == SetSize) {
            file.write(chunk);
            chunk.clear();
        }
    }
    return TextFile::commitWhole(file) ? TicketListSave::Written : TicketListSave::CannotWrite;
}

TicketListImport WorkbenchState::importTicketList(const QString &path)
{
    TicketListImport result;
    // PageStart returns to 0 even if the import stops early.
    PageStart = 0;
    // The chosen file is read before TEMP.RND is touched: a file that cannot
    // be read leaves the current set as it was.
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return result;
    const QList<QByteArray> lines = TextFile::splitLines(source.readAll());
    result.readable = true;

    const QString target = workFile(WorkFiles::Generated);
    std::unique_ptr<TicketFile> file = beginWorkFile(target);
    if (!file)
        return result;
    result.created = true;
    // Line i becomes record i + 1. Only a failed write of a line longer than capacity counts as
    // too long, and just the first FirstTooLongKept of those line numbers are kept.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!file->write(i + 1, lines[i]) && lines[i].size() > file->capacity()
            && ++result.tooLong <= TicketListImport::FirstTooLongKept)
            result.firstTooLong.append(i + 1);
    }
    result.lines = lines.size();
    // The new set's size is the number of lines read, including those written as empty records.
    result.written = commitWorkFile(std::move(file), target, result.lines);
    return result;
}

bool WorkbenchState::takeOverTempSet(qint64 size)
{
    auto file = std::make_unique<TicketFile>();
    // This reads TEMP.RND from the program folder, not from WorkPath, with 128-byte records.
    if (!file->open(ProgramFolder::file({WorkFiles::Generated}), TakenOverRecordLength))
        return false;
    adopt(std::move(file), size);
    // adopt has set SetFileNo to "1"; a taken-over set is marked "2" instead.
    SetFileNo = QStringLiteral("2");
    return true;
}
