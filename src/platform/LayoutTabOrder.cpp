#include "platform/LayoutTabOrder.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace {

// How far two places may overlap and still stand apart: a design place in
// twips that ends where the next begins may overlap it by a pixel.
constexpr int LayoutOverlapSlack = 2;

struct LayoutExtent
{
    int start;
    int end;
};

LayoutExtent layoutExtentOf(const QRect &place, bool vertical)
{
    return vertical ? LayoutExtent{place.top(), place.top() + place.height()}
                    : LayoutExtent{place.left(), place.left() + place.width()};
}

// The items split where they stand apart along one axis, in order along it,
// and the widest space between two of them (0 or less where the nearest
// touch or overlap by the slack).
struct LayoutSplit
{
    std::vector<std::vector<int>> groups;
    int widestSpace = INT_MIN;
};

LayoutSplit layoutGroupsApart(const std::vector<QRect> &places, std::vector<int> items, bool vertical)
{
    std::stable_sort(items.begin(), items.end(), [&](int a, int b) {
        return layoutExtentOf(places[size_t(a)], vertical).start < layoutExtentOf(places[size_t(b)], vertical).start;
    });
    LayoutSplit split;
    int reach = INT_MIN;
    for (const int item : items) {
        const LayoutExtent extent = layoutExtentOf(places[size_t(item)], vertical);
        if (split.groups.empty() || reach - extent.start <= LayoutOverlapSlack) {
            if (!split.groups.empty())
                split.widestSpace = std::max(split.widestSpace, extent.start - reach);
            split.groups.emplace_back();
            reach = extent.end;
        }
        split.groups.back().push_back(item);
        reach = std::max(reach, extent.end);
    }
    return split;
}

void layoutReadInto(const std::vector<QRect> &places, std::vector<int> items, std::vector<int> &order)
{
    if (items.size() <= 1) {
        order.insert(order.end(), items.begin(), items.end());
        return;
    }
    // Rows first; but where the rows only touch (a tab strip on its view)
    // and columns stand apart by a space, the columns (a column beside a
    // tall view).
    const LayoutSplit rows = layoutGroupsApart(places, items, true);
    const LayoutSplit columns = layoutGroupsApart(places, items, false);
    const bool byColumns = columns.groups.size() > 1
        && (rows.groups.size() == 1 || (rows.widestSpace <= 0 && columns.widestSpace > 0));
    const LayoutSplit &split = byColumns ? columns : rows;
    if (split.groups.size() > 1) {
        for (const std::vector<int> &group : split.groups)
            layoutReadInto(places, group, order);
        return;
    }
    std::stable_sort(items.begin(), items.end(), [&](int a, int b) {
        const QRect &pa = places[size_t(a)];
        const QRect &pb = places[size_t(b)];
        return pa.top() != pb.top() ? pa.top() < pb.top() : pa.left() < pb.left();
    });
    order.insert(order.end(), items.begin(), items.end());
}

// Whether Tab may land on the widget: it takes the focus by Tab, or passes
// it on to a widget that does.
bool joinsLayoutTabChain(const QWidget &widget)
{
    const QWidget *taker = &widget;
    while (taker->focusProxy())
        taker = taker->focusProxy();
    return taker->focusPolicy() & Qt::TabFocus;
}

void appendLayoutChainOfParts(const QWidget &list, std::vector<QWidget *> &chain)
{
    for (QWidget *part : list.findChildren<QWidget *>())
        if (part->window() == list.window() && joinsLayoutTabChain(*part))
            chain.push_back(part);
}

// The widgets on show within `parent` that Tab may land on, and those
// that hold them, in reading order; a widget comes before those within it,
// and a list's parts follow the list.
std::vector<QWidget *> layoutChainWithin(const QWidget &parent)
{
    std::vector<std::vector<QWidget *>> held;
    std::vector<QRect> places;
    for (QObject *child : parent.children()) {
        if (!child->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(child);
        if (widget->isWindow() || widget->isHidden())
            continue;
        std::vector<QWidget *> chain{widget};
        if (qobject_cast<QComboBox *>(widget)) {
            appendLayoutChainOfParts(*widget, chain);
        } else {
            const std::vector<QWidget *> inside = layoutChainWithin(*widget);
            chain.insert(chain.end(), inside.begin(), inside.end());
        }
        if (chain.size() == 1 && !joinsLayoutTabChain(*widget))
            continue;
        held.push_back(std::move(chain));
        places.push_back(widget->geometry());
    }
    std::vector<QWidget *> chain;
    for (const int item : readingOrder(places))
        chain.insert(chain.end(), held[size_t(item)].begin(), held[size_t(item)].end());
    return chain;
}

void followReadingOrder(QWidget &window)
{
    const std::vector<QWidget *> chain = layoutChainWithin(window);
    // Qt moves a widget that passes its focus on, or that its parts pass
    // theirs to, together with the widgets it takes for its parts, and
    // mixes up the chain where those stand apart in it (a list's text box
    // made after other controls); it moves no widget that takes no focus (a
    // view's viewport). Plain while they move, each widget moves alone.
    struct Parked
    {
        QWidget *widget;
        QWidget *proxy;
        Qt::FocusPolicy policy;
    };
    std::vector<Parked> parked;
    for (QWidget *widget : chain)
        if (widget->focusProxy() || widget->focusPolicy() == Qt::NoFocus)
            parked.push_back({widget, widget->focusProxy(), widget->focusPolicy()});
    for (const Parked &p : parked) {
        p.widget->setFocusProxy(nullptr);
        p.widget->setFocusPolicy(Qt::TabFocus);
    }
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (const Parked &p : parked) {
        p.widget->setFocusPolicy(p.policy);
        p.widget->setFocusProxy(p.proxy);
    }
}

class LayoutTabFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // A key unused by the control goes on to its parents: order once, at
        // the control that has the focus (the window where none has).
        auto *widget = static_cast<QWidget *>(watched);
        QWidget *window = widget->window();
        if (widget != (window->focusWidget() ? window->focusWidget() : window) || window->windowType() == Qt::Popup)
            return false;
        followReadingOrder(*window);
        return false;
    }
};

}

std::vector<int> readingOrder(const std::vector<QRect> &places)
{
    std::vector<int> items(places.size());
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = int(i);
    std::vector<int> order;
    order.reserve(places.size());
    layoutReadInto(places, std::move(items), order);
    return order;
}

void installLayoutTabOrder()
{
    static QPointer<LayoutTabFollower> follower;
    if (follower)
        return;
    follower = new LayoutTabFollower(qApp);
    qApp->installEventFilter(follower);
}
