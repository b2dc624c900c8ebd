/*
 * Fills the main window's ticker. startTicker adds the built-in message under "0" and scrolls.
 * ReadTickerFile reads data/pmd.txt as GBK, shows a read error in a box once, then adds the text
 * under the given key and scrolls.
 */
#include "shell/TickerFeed.h"

#include "platform/BuildInfo.h"
#include "platform/MakerSite.h"
#include "platform/MessageBoxes.h"
#include "platform/MsgScroller.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

namespace TickerFeed {

QString builtInMessage()
{
    return QStringLiteral("Quenvar网 ") + MakerSite::address()
           + QStringLiteral(" 这里有最新的开奖信息、最权威的专家预测、最实用的彩票知识。"
                            "用鼠标点击此处可使文字停止滚动。重新启动程序可自动更新跑马灯内容。");
}

QString tickerFilePath()
{
    return ProgramFolder::file({QStringLiteral("data"), QStringLiteral("pmd.txt")});
}

// Must run before any ReadTickerFile, so the built-in message is there first.
void startTicker(MsgScroller &ticker)
{
    QString text = builtInMessage();
    QString key = QStringLiteral("0");
    ticker.Add_Message(text, key);
    ticker.Scroll();
}

// The file's text; the error's description when it cannot be read.
static QString readTickerFile(QString *error)
{
    QFile file(tickerFilePath());
    // The whole file is decoded at once, line breaks included.
    if (file.open(QIODevice::ReadOnly))
        return TextFile::decodeGbk(file.readAll());
    // The file is created empty only when it is missing and its folder exists; NewOnly fails if
    // the file appears in between. In every other failure, the open error is returned.
    if (!file.exists() && QFileInfo(file.fileName()).dir().exists()) {
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QString();
    }
    *error = file.errorString();
    return QString();
}

void ReadTickerFile(MsgScroller &ticker, const QString &key, QWidget *parent, bool *errorShown)
{
    QString error;
    QString text = readTickerFile(&error);
    // The refresh reads the file every 30 seconds; one box is enough.
    if (!error.isEmpty() && !*errorShown) {
        *errorShown = true;
        MessageBoxes::current().inform(parent, QString::fromUtf8(BuildInfo::appTitle), error);
    }
    QString messageKey = key;
    ticker.Add_Message(text, messageKey);
    ticker.Scroll();
}

}
