#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

QScreen *screenOf(QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QScrollArea *scrollAreaAround(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("windowScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // It only carries the window's controls: Tab goes past it to them (a
    // stop of its own would show no focus), and the wheel still scrolls it.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

void fillWith(QWidget *window, QWidget *child)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

// The window's content moves into a scroll area that fills the window.
void scrollContent(QWidget *window, QSize designed, QSize available)
{
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        if (QWidget *central = main->takeCentralWidget())
            main->setCentralWidget(scrollAreaAround(central));
    } else if (QLayout *layout = window->layout()) {
        // The layout takes its widgets along to the content widget.
        auto *content = new QWidget;
        content->setLayout(layout);
        fillWith(window, scrollAreaAround(content));
    } else if (designed.width() > available.width() || designed.height() > available.height()) {
        // Controls placed by hand keep their places on a content widget of
        // the designed size.
        auto *content = new QWidget;
        content->setFixedSize(designed);
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
            child->setParent(content);
            child->setVisible(!hidden);
        }
        fillWith(window, scrollAreaAround(content));
    }
}

// The size a window opens at: the size its code gave it, else its size
// hint; a window laid out by a layout is never smaller than the layout
// needs, as its content's scroll area would show scroll bars for the rest
// (a size set before the layout last changed may be).
QSize designedSize(QWidget *window)
{
    QSize designed = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    if (QLayout *layout = window->layout()) {
        layout->activate();
        designed = designed.expandedTo(layout->totalMinimumSize());
        if (layout->hasHeightForWidth())
            designed.setHeight(std::max(designed.height(), layout->totalHeightForWidth(designed.width())));
    }
    return designed;
}

}

void placeOnScreen(QWidget *window)
{
    QScreen *screen = screenOf(window);
    const QSize designed = designedSize(window);
    // Made now, the platform window tells the frame it adds (where it knows).
    window->winId();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize available = screen ? screen->availableGeometry().size() - frame : designed;
    scrollContent(window, designed, available);
    // The minimum size the content's layout gave the window goes now.
    if (QLayout *layout = window->layout())
        layout->activate();
    window->resize(designed.boundedTo(available));
    centreOnScreen(window);
}

void keepRoomForPlacedControls(QWidget *client)
{
    QRect used;
    for (const QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            used |= control->geometry();
    if (used.isValid())
        client->setMinimumSize(used.right() + 1 + std::max(used.left(), 0), used.bottom() + 1 + std::max(used.top(), 0));
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}

void removeCloseBox(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
