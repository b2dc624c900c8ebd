#include "history/HistoryLoader.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppState &state = appState();
    const auto shown = HistoryLoader::apply(
        state, HistoryLoader::readHistoryFile(HistoryLoader::historyFilePath(), QStringLiteral("500")),
        HistoryLoader::BlanksAfterLoad);
    QLabel window(shown.mainCaption);
    window.setWindowTitle(shown.mainCaption);
    window.show();
    return app.exec();
}
