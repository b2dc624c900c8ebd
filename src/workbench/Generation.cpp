/*
 * Writes generated ticket sets to work files. One generator writes every five-number combination
 * of the ticked front numbers, optionally keeping only those that hold all banker numbers. Another
 * writes the strictly ascending choices from five positional lists, and a third writes every pair
 * of ticked back numbers. Each one opens a work file through the state, writes numbered text
 * records while reporting progress, and passes the file to finish. finish commits the file and
 * sets the workbench mode only when the commit succeeds.
 */
#include "workbench/Generation.h"

#include "common/NumberText.h"
#include "platform/TextFile.h"

#include <QStringList>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace Generation {

// Computes n choose 5, multiplying and dividing in turn so every step stays exact: after step i, c
// holds C(n, i+1). For n = 7 the steps give 7, 21, 35, 35, 21.
qint64 combinations(int n)
{
    if (n < 5)
        return 0;
    qint64 c = 1;
    for (int i = 0; i < 5; ++i)
        c = c * (n - i) / (i + 1);
    return c;
}

namespace {
// The table is built once, on the first call, and covers 0..99. The two characters carry no
// terminator, so callers copy exactly two.
const char *twoDigitText(int n)
{
    static const auto table = [] {
        std::array<std::array<char, 2>, 100> t{};
        for (int i = 0; i < 100; ++i)
            t[size_t(i)] = {char('0' + i / 10), char('0' + i % 10)};
        return t;
    }();
    return table[size_t(n)].data();
}

// Returns the indices 1..N-1 whose flag is set, in ascending order; index 0 never yields a number.
template<size_t N>
std::vector<int> ticked(const std::array<bool, N> &selection)
{
    std::vector<int> numbers;
    for (size_t n = 1; n < N; ++n)
        if (selection[n])
            numbers.push_back(int(n));
    return numbers;
}

// The banker numbers as a set of front numbers; false when some piece can
// equal no front number, so that no combination holds them all.
bool bankerMask(const QString &text, quint64 *mask)
{
    *mask = 0;
    // Each piece must read as a whole number in 1..63, so that it fits a bit of the 64-bit mask. A
    // repeated number sets the same bit again.
    for (const QString &piece : text.split(u' ')) {
        const double value = numberFromText(piece);
        if (value < 1 || value > 63 || value != std::floor(value))
            return false;
        *mask |= quint64(1) << int(value);
    }
    return true;
}

// The new set replaces the work file only when all of it was written; a
// failed generation leaves the current set and the mode as they were.
GenerationResult finish(WorkbenchState &state, std::unique_ptr<TicketFile> file, const QString &path,
                        qint64 count, WorkbenchMode mode, const Progress &progress)
{
    // The file is committed first; the mode and the final progress change only after the commit
    // succeeds.
    if (!state.commitWorkFile(std::move(file), path, count))
        return {false, count};
    state.mode = mode;
    progress.value(count);
    return {true, count};
}
}

GenerationResult front(WorkbenchState &state, bool bankerOption, const QString &bankerText,
                       const Progress &progress)
{
    const std::vector<int> f = ticked(state.FrontSelection);
    const std::vector<int> b = ticked(state.BackSelection);
    const int n = int(f.size());
    // With fewer than five ticked numbers no maximum is set, and the loops below write nothing.
    if (n >= 5)
        progress.maximum(combinations(n));
    progress.value(0);

    const QString path = WorkbenchState::workFile(WorkFiles::Generated);
    std::unique_ptr<TicketFile> file = state.beginWorkFile(path);
    if (!file)
        return {};

    // "NN NN NN NN NN + BB BB", with "0" for a back number the pool lacks.
    char record[32];
    // Front numbers sit at offsets 0, 3, 6, 9 and 12, and the back part starts at 17. With back
    // pool {3, 11} the record ends "+ 03 11" (length 22); with an empty pool it ends "+ 0 0"
    // (length 20).
    std::memcpy(record, "00 00 00 00 00 + ", 17);
    int length = 17;
    for (size_t i = 0; i < 2; ++i) {
        if (i > 0)
            record[length++] = ' ';
        if (i < b.size()) {
            std::memcpy(record + length, twoDigitText(b[i]), 2);
            length += 2;
        } else {
            record[length++] = '0';
        }
    }

    quint64 banker = 0;
    bool bankerPossible = true;
    const bool useBanker = bankerOption && !bankerText.isEmpty();
    if (useBanker)
        bankerPossible = bankerMask(bankerText, &banker);

    qint64 count = 0;
    // The view covers the same buffer that the loops overwrite in place, so each write sees the
    // current digits.
    const QByteArrayView view(record, length);
    // Each loop level copies its own number's digits once, so an inner iteration rewrites only the
    // positions that change.
    for (int i1 = 0; i1 < n; ++i1) {
        std::memcpy(record, twoDigitText(f[size_t(i1)]), 2);
        for (int i2 = i1 + 1; i2 < n; ++i2) {
            std::memcpy(record + 3, twoDigitText(f[size_t(i2)]), 2);
            for (int i3 = i2 + 1; i3 < n; ++i3) {
                std::memcpy(record + 6, twoDigitText(f[size_t(i3)]), 2);
                for (int i4 = i3 + 1; i4 < n; ++i4) {
                    std::memcpy(record + 9, twoDigitText(f[size_t(i4)]), 2);
                    for (int i5 = i4 + 1; i5 < n; ++i5) {
                        // Reports the count written so far, so with a banker the value can end
                        // below the maximum.
                        progress.value(count);
                        if (useBanker) {
                            const quint64 chosen = quint64(1) << f[size_t(i1)] | quint64(1) << f[size_t(i2)]
                                | quint64(1) << f[size_t(i3)] | quint64(1) << f[size_t(i4)]
                                | quint64(1) << f[size_t(i5)];
                            // Every banker bit must be among the chosen bits. With banker {3, 7},
                            // the combination {1, 3, 5, 7, 9} is kept, while {1, 3, 5, 8, 9} is
                            // skipped because bit 7 remains. An impossible banker skips every
                            // combination.
                            if (!bankerPossible || (banker & ~chosen) != 0)
                                continue;
                        }
                        std::memcpy(record + 12, twoDigitText(f[size_t(i5)]), 2);
                        file->write(++count, view);
                    }
                }
            }
        }
    }
    return finish(state, std::move(file), path, count, WorkbenchMode::Front, progress);
}

namespace {
// One positional list: its pieces as written (GBK) and the numbers they read as.
struct PositionList
{
    std::vector<QByteArray> pieces;
    std::vector<double> values;
    int progressMaximum = 0;
};

// Only the first Int(L / 3) + 1 pieces take part, L being the length of the
// text; a piece the text does not have is empty.
PositionList parseList(const QString &text)
{
    PositionList list;
    const int length = int(text.size());
    // For "01 02 03" (length 8) three pieces are taken. For "1 2 3 4" (length 7) also three are
    // taken, so "4" is dropped.
    const int taken = length / 3 + 1;
    list.progressMaximum = length / 3;
    const QStringList split = text.isEmpty() ? QStringList() : text.split(u' ');
    for (int i = 0; i < taken; ++i) {
        const QString piece = i < split.size() ? split[i] : QString();
        // Pieces are kept as their encoded bytes, so the records carry the text as typed.
        list.pieces.push_back(TextFile::encodeGbk(piece));
        list.values.push_back(numberFromText(piece));
    }
    return list;
}
}

GenerationResult positional(WorkbenchState &state, const std::array<QString, 6> &lists,
                            const Progress &progress)
{
    const QString path = WorkbenchState::workFile(WorkFiles::Generated);
    std::unique_ptr<TicketFile> file = state.beginWorkFile(path);
    if (!file)
        return {};

    std::array<PositionList, 6> parsed;
    for (size_t p = 0; p < 6; ++p)
        parsed[p] = parseList(lists[p]);
    QByteArray backPart;
    // pieces always holds at least one entry, since taken is at least 1. For "05 09" the back part
    // is " + 05 09"; for "05" alone it is " + 05 " with a trailing space.
    if (!parsed[5].pieces[0].isEmpty()) {
        backPart = " + " + parsed[5].pieces[0] + ' ';
        if (parsed[5].pieces.size() > 1)
            backPart += parsed[5].pieces[1];
    }

    // Progress follows the index in the first list, whose last index equals this maximum.
    progress.maximum(parsed[0].progressMaximum);
    progress.value(0);

    // Nested from position 1 (outermost) to 5. A choice is written only when
    // no number is 0 and they ascend strictly, so a branch that already
    // breaks either rule is left at once rather than completed.
    qint64 count = 0;
    std::array<size_t, 5> index{};
    std::string record;
    // The lambda receives itself as a parameter so that it can recurse. index records the chosen
    // piece at each level, and previous is the value chosen one level up.
    const auto descend = [&](auto &&self, size_t p, double previous) -> void {
        const PositionList &list = parsed[p];
        for (size_t i = 0; i < list.pieces.size(); ++i) {
            if (p == 0)
                progress.value(qint64(i));
            const double x = list.values[i];
            // At the first position only the zero rule applies, because there is no previous value
            // to exceed.
            if (x == 0 || (p > 0 && !(x > previous)))
                continue;
            index[p] = i;
            if (p < 4) {
                self(self, p + 1, x);
                continue;
            }
            // The record is rebuilt from the indices stored at all five levels.
            record.clear();
            for (size_t q = 0; q < 5; ++q) {
                if (q > 0)
                    record += ' ';
                record.append(parsed[q].pieces[index[q]].constData(), size_t(parsed[q].pieces[index[q]].size()));
            }
            record.append(backPart.constData(), size_t(backPart.size()));
            file->write(++count, QByteArrayView(record.data(), qsizetype(record.size())));
        }
    };
    descend(descend, 0, 0);
    return finish(state, std::move(file), path, count, WorkbenchMode::Front, progress);
}

GenerationResult backPairs(WorkbenchState &state, const Progress &progress)
{
    const std::vector<int> b = ticked(state.BackSelection);
    progress.maximum(66);
    progress.value(0);
    WorkbenchState::readWorkPath();
    const QString path = WorkbenchState::workFile(WorkFiles::Pairs);
    std::unique_ptr<TicketFile> file = state.beginWorkFile(path);
    if (!file)
        return {};
    qint64 count = 0;
    char record[5] = {'0', '0', ' ', '0', '0'};
    for (size_t i = 0; i < b.size(); ++i) {
        // Taking j > i over the ascending pool writes each pair once, smaller number first, such
        // as "03 11" and never "11 03".
        for (size_t j = i + 1; j < b.size(); ++j) {
            progress.value(count);
            std::memcpy(record, twoDigitText(b[i]), 2);
            std::memcpy(record + 3, twoDigitText(b[j]), 2);
            file->write(++count, QByteArrayView(record, 5));
        }
    }
    // Pairs go to their own work file and set the Pair mode instead of Front.
    return finish(state, std::move(file), path, count, WorkbenchMode::Pair, progress);
}

}
