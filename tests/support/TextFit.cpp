#include "support/TextFit.h"

#include "support/GridTextFit.h"
#include "platform/DesignLook.h"
#include "platform/PictureBox.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace {

// The controls keep how they describe themselves to their style to
// themselves; a pointer to the member, taken through a subclass, reaches it.
struct CheckLook : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct OptionLook : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct PushLook : QPushButton
{
    using QPushButton::initStyleOption;
};
struct ComboLook : QComboBox
{
    using QComboBox::initStyleOption;
};
struct EditLook : QLineEdit
{
    using QLineEdit::initStyleOption;
};
struct TabLook : QTabBar
{
    using QTabBar::initStyleOption;
};

QString name(const QWidget &control)
{
    if (!control.objectName().isEmpty())
        return control.objectName();
    for (const QWidget *up = control.parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
            return QStringLiteral("%1 in %2").arg(QLatin1String(control.metaObject()->className()), up->objectName());
    return QLatin1String(control.metaObject()->className());
}

// A caption as shown: "&x" underlines x, "&&" is an ampersand.
QString shownCaption(QString caption)
{
    for (int i = 0; i < caption.size() - 1; ++i)
        if (caption.at(i) == u'&')
            caption.remove(i, 1);
    return caption;
}

QString tooWide(const QWidget &control, const QString &text, int needs, int has)
{
    return QStringLiteral("%1 \"%2\": %3 px in %4").arg(name(control), text).arg(needs).arg(has);
}

// The widget whose edge the control must keep within: the window, or the
// content of the scroll area the window moved its controls into.
const QWidget *page(const QWidget &control)
{
    const QWidget *up = &control;
    while (!up->isWindow()) {
        const QWidget *parent = up->parentWidget();
        const auto *area = parent && parent->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())
                                                            : nullptr;
        if (area && area->viewport() == parent)
            return up;
        up = parent;
    }
    return up;
}

// The part of `room` (in the control's own coordinates) inside the window's
// edge: a text that runs past the edge is cut as much as one that runs past
// its box.
QRect visibleRoom(const QWidget &control, const QRect &room)
{
    const QWidget *within = page(control);
    if (within == &control)
        return room;
    return room.intersected(QRect(control.mapFrom(within, QPoint(0, 0)), within->size()));
}

void checkText(QStringList &cut, const QWidget &control, const QString &text, const QRect &box, int flags)
{
    if (text.trimmed().isEmpty())
        return;
    const QRect room = visibleRoom(control, box);
    const QFontMetrics metrics(control.font());
    if (!(flags & Qt::TextWordWrap)) {
        // As the style lays the text out to draw it.
        const QSize needs = control.style()->itemTextRect(metrics, room, flags, true, text).size();
        if (needs.width() > room.width())
            cut << tooWide(control, text, needs.width(), room.width());
        return;
    }
    QStringList lines = wrappedLines(metrics, text, room.width());
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Lines from the top; the last one is whole when its ink is, as far as
    // the font's own line reaches.
    const int inkBelow = std::clamp(metrics.tightBoundingRect(lines.last()).bottom() + 1, 0, metrics.descent());
    const int high = int(lines.size() - 1) * metrics.height() + metrics.ascent() + inkBelow;
    if (widest > room.width())
        cut << tooWide(control, text, widest, room.width());
    else if (high > room.height())
        cut << QStringLiteral("%1 \"%2\": %3 lines, %4 px high in %5")
                   .arg(name(control), text)
                   .arg(lines.size())
                   .arg(high)
                   .arg(room.height());
}

void checkButton(QStringList &cut, QAbstractButton &button)
{
    QStyle *style = button.style();
    if (auto *box = qobject_cast<QCheckBox *>(&button)) {
        QStyleOptionButton option;
        (box->*(&CheckLook::initStyleOption))(&option);
        checkText(cut, button, shownCaption(button.text()), style->subElementRect(QStyle::SE_CheckBoxContents, &option, &button),
                  Qt::AlignLeft | Qt::AlignVCenter);
    } else if (auto *circle = qobject_cast<QRadioButton *>(&button)) {
        QStyleOptionButton option;
        (circle->*(&OptionLook::initStyleOption))(&option);
        checkText(cut, button, shownCaption(button.text()), style->subElementRect(QStyle::SE_RadioButtonContents, &option, &button),
                  Qt::AlignLeft | Qt::AlignVCenter);
    } else if (auto *push = qobject_cast<QPushButton *>(&button)) {
        QStyleOptionButton option;
        (push->*(&PushLook::initStyleOption))(&option);
        QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        if (!button.icon().isNull())
            room.setLeft(room.left() + button.iconSize().width() + 4);
        checkText(cut, button, shownCaption(button.text()), room, Qt::AlignCenter);
    }
}

void checkCombo(QStringList &cut, QComboBox &combo)
{
    if (combo.isEditable())
        return; // its line edit shows the text
    QStyleOptionComboBox option;
    (combo.*(&ComboLook::initStyleOption))(&option);
    // The label is drawn a pixel in from each side of the edit field.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    checkText(cut, combo, combo.currentText(), field.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter);
}

void checkEdit(QStringList &cut, QLineEdit &edit)
{
    const QString text = edit.displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    (edit.*(&EditLook::initStyleOption))(&option);
    QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    room = visibleRoom(edit, room.marginsRemoved(edit.textMargins()));
    // A line edit keeps two pixels free on each side of its text and one
    // for the cursor; a text that needs more is scrolled, so it is cut.
    const int width = room.width() - 2 * 2;
    const int needs = QFontMetrics(edit.font()).horizontalAdvance(text) + 1;
    if (needs > width)
        cut << tooWide(edit, text, needs, width);
}

// A label's text as shown: with a buddy "&x" underlines x.
QString labelText(const QLabel &label)
{
    return label.buddy() ? shownCaption(label.text()) : label.text();
}

bool showsText(const QLabel &label)
{
    return !labelText(label).trimmed().isEmpty() && label.pixmap().cacheKey() == 0 && !label.movie();
}

bool isRichText(const QLabel &label)
{
    return label.textFormat() == Qt::RichText
           || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The room a label lays its text out in: its contents less margin and indent.
QRect labelTextRoom(const QLabel &label)
{
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(label.font()).horizontalAdvance(u'x') / 2;
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    return room;
}

// A label's rich text laid out as the label shows it in `width`.
void layOutRichText(QTextDocument &document, const QLabel &label, int width)
{
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    document.setHtml(labelText(label));
    if (label.wordWrap())
        document.setTextWidth(width);
}

// Where a label draws its text, in its own coordinates.
QRect labelTextRect(const QLabel &label)
{
    const QRect room = labelTextRoom(label);
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (!isRichText(label)) {
        const QFontMetrics metrics(label.font());
        const QString text = labelText(label);
        QRect rect = label.style()->itemTextRect(
            metrics, room, int(align) | (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs,
            label.isEnabled(), text);
        // Down to the last line's ink, as far as the font's own line reaches.
        const QStringList lines = label.wordWrap() ? wrappedLines(metrics, text, room.width()) : text.split(u'\n');
        const int inkBelow = std::clamp(metrics.tightBoundingRect(lines.last()).bottom() + 1, 0, metrics.descent());
        rect.setBottom(rect.bottom() - (metrics.descent() - inkBelow));
        return rect;
    }
    QTextDocument document;
    layOutRichText(document, label, room.width());
    const QSize needs(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
    return QStyle::alignedRect(label.layoutDirection(), align, needs, room);
}

void checkLabel(QStringList &cut, QLabel &label)
{
    const QString text = labelText(label);
    if (!showsText(label))
        return;
    QRect room = labelTextRoom(label);
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (!isRichText(label)) {
        checkText(cut, label, text, room, int(align) | (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs);
        return;
    }
    room = visibleRoom(label, room);
    QTextDocument document;
    layOutRichText(document, label, room.width());
    const QSize needs = document.size().toSize();
    const QString plain = document.toPlainText();
    if (std::ceil(document.idealWidth()) > room.width())
        cut << tooWide(label, plain, int(std::ceil(document.idealWidth())), room.width());
    else if (label.wordWrap() && needs.height() > room.height())
        cut << QStringLiteral("%1 \"%2\": %3 px high in %4").arg(name(label), plain).arg(needs.height()).arg(room.height());
}

void checkTabs(QStringList &cut, QTabBar &strip)
{
    for (int tab = 0; tab < strip.count(); ++tab) {
        if (!strip.isTabVisible(tab))
            continue;
        QStyleOptionTab option;
        (strip.*(&TabLook::initStyleOption))(&option, tab);
        const QString text = shownCaption(strip.tabText(tab));
        const QRect room = visibleRoom(strip, strip.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &strip));
        const QFontMetrics metrics(strip.font());
        const int needs = metrics.horizontalAdvance(text);
        const QRect placed = strip.tabRect(tab);
        if (placed.left() < 0 || placed.right() > strip.rect().right())
            cut << QStringLiteral("%1 tab \"%2\": out of the strip (%3 px of tabs in %4)")
                       .arg(name(strip), text)
                       .arg(strip.tabRect(strip.count() - 1).right() - strip.tabRect(0).left() + 1)
                       .arg(strip.width());
        else if (room.intersected(strip.rect()).height() < metrics.height())
            cut << QStringLiteral("%1 tab \"%2\": %3 px high in %4").arg(name(strip), text).arg(metrics.height())
                       .arg(room.intersected(strip.rect()).height());
        else if (needs > room.width())
            cut << tooWide(strip, text, needs, room.width());
    }
}

// Cells of a list with columns (the file dialogs' list): each text with its
// icon and margins as the list's item view lays it out, in its column.
void checkCells(QStringList &cut, const QTreeView &list)
{
    const QAbstractItemModel *model = list.model();
    if (!model)
        return;
    const QModelIndex root = list.rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row)
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex cell = model->index(row, column, root);
            const QString text = cell.data().toString();
            const QRect shown = list.visualRect(cell);
            if (list.isColumnHidden(column) || text.isEmpty() || shown.isEmpty())
                continue;
            const int needs = list.sizeHintForIndex(cell).width();
            if (needs > shown.width())
                cut << tooWide(list, text, needs, shown.width());
        }
}

// Entries of a list without columns (the file dialogs' side bar of places):
// each with its icon and margins as the list lays it out, within the list's
// width, so the list needs no scroll bar across.
void checkEntries(QStringList &cut, const QListView &list)
{
    const QAbstractItemModel *model = list.model();
    if (!model)
        return;
    const int room = list.viewport()->width();
    const QModelIndex root = list.rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex entry = model->index(row, list.modelColumn(), root);
        if (list.isRowHidden(row))
            continue;
        const int needs = list.sizeHintForIndex(entry).width();
        if (needs > room)
            cut << tooWide(list, entry.data().toString(), needs, room);
    }
    if (list.horizontalScrollBar()->isVisible())
        cut << QStringLiteral("%1: a scroll bar across (%2 px to scroll)").arg(name(list)).arg(list.horizontalScrollBar()->maximum());
}

// The scroll bars of the scroll area the window shows its content in, where
// the window's screen had room to open the window whole that way.
void checkScrollBars(QStringList &cut, const QWidget &window)
{
    const auto *area = window.findChild<QScrollArea *>(QStringLiteral("windowScrollArea"));
    const QScreen *screen = window.screen();
    if (!area || !screen)
        return;
    const QSize room = screen->availableGeometry().size();
    const QSize taken = window.frameGeometry().size();
    const auto needless = [&](const QScrollBar *bar, bool hasRoom, const char *way) {
        if (bar->isVisible() && hasRoom)
            cut << QStringLiteral("%1: a scroll bar %2 (%3 px to scroll) though the screen has room for the window")
                       .arg(name(window), QLatin1String(way))
                       .arg(bar->maximum());
    };
    needless(area->horizontalScrollBar(), taken.width() < room.width(), "across");
    needless(area->verticalScrollBar(), taken.height() < room.height(), "down");
}

}

QStringList cutControls(const QWidget &window)
{
    QStringList cut;
    checkScrollBars(cut, window);
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisible() || control->window() != &window)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            checkButton(cut, *button);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            checkCombo(cut, *combo);
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            checkEdit(cut, *edit);
        else if (auto *label = qobject_cast<QLabel *>(control))
            checkLabel(cut, *label);
        else if (auto *strip = qobject_cast<QTabBar *>(control))
            checkTabs(cut, *strip);
        else if (auto *list = qobject_cast<QTreeView *>(control))
            checkCells(cut, *list);
        else if (auto *entries = qobject_cast<QListView *>(control))
            checkEntries(cut, *entries);
        else if (auto *grid = qobject_cast<FlexGrid *>(control))
            for (const QString &head : headsCutOff(*grid, visibleRoom(*grid, grid->rect())))
                cut << QStringLiteral("%1 head \"%2\"").arg(name(*grid), head);
    }
    return cut;
}

namespace {

// A box that holds controls and draws, at most, its frame.
bool isBox(const QWidget &widget)
{
    const QMetaObject *kind = widget.metaObject();
    const bool box = kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
                     || kind == &QGroupBox::staticMetaObject || kind == &QScrollArea::staticMetaObject
                     || kind == &QStackedWidget::staticMetaObject || kind == &QTabWidget::staticMetaObject;
    return widget.isWindow() || (box && !widget.autoFillBackground());
}

// A control made of widgets of its own, which it hides with itself.
bool isCompound(const QWidget &widget)
{
    return qobject_cast<const FlexGrid *>(&widget) || qobject_cast<const PictureBox *>(&widget)
           || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSpinBox *>(&widget)
           || (qobject_cast<const QAbstractScrollArea *>(&widget) && !qobject_cast<const QScrollArea *>(&widget));
}

// `local` (in the widget's coordinates) in the window's, less what the
// widget's boxes cut off.
QRect shownInWindow(const QWidget &widget, const QRect &local)
{
    const QWidget *window = widget.window();
    QRect shown(widget.mapTo(window, local.topLeft()), local.size());
    for (const QWidget *up = widget.parentWidget(); up && up != window; up = up->parentWidget())
        shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return shown;
}

// What of the window a control hides beneath it: a label its text (all of
// it where it fills its background), any other control the whole of it.
// Nothing for the boxes, whose controls hide their own parts, and for the
// parts of a control (its scroll bars, a grid's views), the control hiding
// them all.
QRect hiddenBeneath(const QWidget &control)
{
    for (const QWidget *up = control.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (isCompound(*up))
            return {};
    if (isBox(control))
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(&control); label && !label->autoFillBackground())
        return showsText(*label) ? shownInWindow(control, labelTextRect(*label)) : QRect();
    return shownInWindow(control, control.rect());
}

// Whether `over` is painted after `under` and so over it: at the first box
// holding both, the control holding `over` stands higher in the stack.
bool paintedOver(const QWidget &over, const QWidget &under)
{
    for (const QWidget *a = &over; a->parentWidget(); a = a->parentWidget())
        for (const QWidget *b = &under; b->parentWidget(); b = b->parentWidget())
            if (a->parentWidget() == b->parentWidget()) {
                const QObjectList &stack = a->parentWidget()->children();
                return stack.indexOf(a) > stack.indexOf(b);
            }
    return false;
}

}

QStringList gridAndLabelFaults(const QWidget &window, int fewPixels)
{
    QStringList faults;
    QList<const QWidget *> shown;
    for (const QWidget *control : window.findChildren<QWidget *>())
        if (control->isVisible() && control->window() == &window)
            shown << control;
    for (const QWidget *control : shown) {
        if (const auto *grid = qobject_cast<const FlexGrid *>(control)) {
            for (const QString &cell : cellsCutOff(*grid))
                faults << QStringLiteral("%1 %2").arg(name(*grid), cell);
            const QScrollBar *across = gridCells(*grid)->horizontalScrollBar();
            if (across->isVisible() && across->maximum() <= fewPixels)
                faults << QStringLiteral("%1: scrolls across %2 px").arg(name(*grid)).arg(across->maximum());
        }
        const auto *label = qobject_cast<const QLabel *>(control);
        if (!label || !showsText(*label))
            continue;
        const QRect text = shownInWindow(*label, labelTextRect(*label));
        for (const QWidget *other : shown) {
            if (other == label || other->isAncestorOf(label) || label->isAncestorOf(other))
                continue;
            const QRect hidden = hiddenBeneath(*other) & text;
            if (!hidden.isEmpty() && paintedOver(*other, *label))
                faults << QStringLiteral("%1 \"%2\": %3 px high under %4")
                              .arg(name(*label), labelText(*label))
                              .arg(hidden.height())
                              .arg(name(*other));
        }
    }
    return faults;
}
