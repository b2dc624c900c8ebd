#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <chrono>
#include <functional>

// The fastest of a few rounds of some work, in milliseconds.
inline double milliseconds(const std::function<void()> &work, int rounds = 5)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The history shipped with the program, found from the source folder.
inline QString shippedHistoryPath()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../resources/temp/history_dlt.xml"));
}
