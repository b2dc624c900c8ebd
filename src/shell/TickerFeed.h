#pragma once

#include <QString>

class MsgScroller;
class QWidget;

// What the main window puts into its ticker: the built-in message under "0"
// and the ticker file data/pmd.txt under "1" and "2".
namespace TickerFeed {

QString builtInMessage();
QString tickerFilePath();

// Gives the ticker the built-in message under "0" and starts it.
void startTicker(MsgScroller &ticker);

// ReadTickerFile: the whole ticker file (GBK, line breaks included) is one
// message under `key`; then the ticker's Scroll. A missing file in an
// existing data folder is created empty. A file that cannot be read shows
// its error once (while *errorShown is false) and adds the empty text, which
// the ticker turns into its built-in second text.
void ReadTickerFile(MsgScroller &ticker, const QString &key, QWidget *parent, bool *errorShown);

}
