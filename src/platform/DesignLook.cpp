#include "platform/DesignLook.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// The compact controls the windows are laid out for: a 13-pixel box or
// circle a small gap from its text, a combo box with a one-pixel frame and a
// drop-down button as wide as a scroll bar's, tabs six pixels taller than
// their caption.
constexpr int Indicator = 13;
constexpr int IndicatorGap = 3;
constexpr int ComboFrame = 1;
constexpr int ComboButton = 16;
constexpr int TabVSpace = 6;
// A tab is a few pixels wider than its caption where its strip is short of
// room; where the strip has room, up to twelve, which sets the captions apart.
constexpr int TabHSpaceCompact = 2;
constexpr int TabHSpaceRoomy = 12;
// A line edit keeps two pixels on each side of its text itself; its frame
// and a one-pixel margin take as much.
constexpr int EditFrame = 1;
constexpr int EditOwnMargin = 2;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000);
}

// A word in the pieces the script's line breaking allows.
QStringList breakable(const QString &word)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, word);
    int from = 0;
    while (finder.toNextBoundary() > 0) {
        const int at = finder.position();
        if (at > from) {
            pieces << word.mid(from, at - from);
            from = at;
        }
    }
    if (from < word.size())
        pieces << word.mid(from);
    return pieces;
}

void wrapParagraph(QStringList &lines, const QFontMetrics &metrics, const QString &paragraph, int width)
{
    QString line;
    bool lineStarted = false;
    int i = 0;
    while (i < paragraph.size()) {
        int wordStart = i;
        while (wordStart < paragraph.size() && isBlank(paragraph.at(wordStart)))
            ++wordStart;
        int wordEnd = wordStart;
        while (wordEnd < paragraph.size() && !isBlank(paragraph.at(wordEnd)))
            ++wordEnd;
        const QString blanks = paragraph.mid(i, wordStart - i);
        const QString word = paragraph.mid(wordStart, wordEnd - wordStart);
        i = wordEnd;
        // A run of blanks pads the line: the word after it starts the next
        // line whole where it does not fit behind them. Elsewhere a line
        // breaks where the script allows, between CJK characters too.
        const bool padded = blanks.size() > 1 && metrics.horizontalAdvance(word) <= width;
        const QStringList pieces = padded ? QStringList{word} : breakable(word);
        for (int p = 0; p < pieces.size(); ++p) {
            const QString before = p == 0 ? blanks : QString();
            const QString candidate = line + before + pieces[p];
            if (!lineStarted || metrics.horizontalAdvance(candidate) <= width) {
                line = candidate;
            } else {
                lines << line;
                line = pieces[p];
            }
            lineStarted = true;
        }
    }
    lines << line;
}

// The width a strip of tabs may take: for the strip of a tab widget, which
// gives its strip no more than the strip asks for, the tab widget's; else
// the strip's own.
int tabRoom(const QTabBar &strip)
{
    if (const auto *owner = qobject_cast<const QTabWidget *>(strip.parentWidget()); owner && owner->tabBar() == &strip)
        return owner->contentsRect().width();
    return strip.width();
}

// The room beyond the captions shared out among the tabs, between the
// compact and the roomy padding.
int tabHSpace(const QTabBar &strip)
{
    if (strip.count() == 0)
        return TabHSpaceCompact;
    int captions = 0;
    for (int tab = 0; tab < strip.count(); ++tab)
        captions += strip.fontMetrics().size(Qt::TextShowMnemonic, strip.tabText(tab)).width();
    return std::clamp((tabRoom(strip) - captions) / strip.count(), TabHSpaceCompact, TabHSpaceRoomy);
}

// The padding a tab widget's strip last measured its tabs with: the strip
// measures them anew when the tab widget's width changes it.
const char *const MeasuredHSpace = "designTabHSpace";

}

QStringList wrappedLines(const QFontMetrics &metrics, const QString &text, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n'))
        wrapParagraph(lines, metrics, paragraph, width);
    return lines;
}

DesignStyle::DesignStyle() : QProxyStyle() {}

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return Indicator;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return IndicatorGap;
    case PM_TabBarTabHSpace:
        if (const auto *strip = qobject_cast<const QTabBar *>(widget))
            return tabHSpace(*strip);
        return TabHSpaceCompact;
    case PM_TabBarTabVSpace:
        return TabVSpace;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void DesignStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QTabWidget *>(widget))
        widget->installEventFilter(this);
}

void DesignStyle::unpolish(QWidget *widget)
{
    if (qobject_cast<QTabWidget *>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool DesignStyle::eventFilter(QObject *watched, QEvent *event)
{
    // A strip measures its tabs when it changes size itself; the strip of a
    // tab widget keeps its size while the tab widget's width sets its room.
    if (event->type() == QEvent::Resize) {
        if (auto *owner = qobject_cast<QTabWidget *>(watched)) {
            QTabBar *strip = owner->tabBar();
            const int space = tabHSpace(*strip);
            if (strip->property(MeasuredHSpace) != space) {
                strip->setProperty(MeasuredHSpace, space);
                QEvent remeasure(QEvent::FontChange);
                QCoreApplication::sendEvent(strip, &remeasure);
            }
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}

QRect DesignStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element == SE_LineEditContents) {
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const int border = frame->lineWidth > 0 ? EditFrame : 0;
            const int across = border + 1 - EditOwnMargin;
            return frame->rect.adjusted(across, border, -across, -border);
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect DesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                  const QWidget *widget) const
{
    if (control == CC_ComboBox) {
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            const int frame = combo->frame ? ComboFrame : 0;
            const QRect inside = combo->rect.adjusted(frame, frame, -frame, -frame);
            const int button = std::min(ComboButton, inside.width() / 2);
            QRect rect;
            switch (part) {
            case SC_ComboBoxFrame:
                rect = combo->rect;
                break;
            case SC_ComboBoxArrow:
                rect = QRect(inside.right() - button + 1, inside.top(), button, inside.height());
                break;
            case SC_ComboBoxEditField:
                rect = QRect(inside.left(), inside.top(), inside.width() - button, inside.height());
                break;
            case SC_ComboBoxListBoxPopup:
                rect = combo->rect;
                break;
            default:
                return QProxyStyle::subControlRect(control, option, part, widget);
            }
            return visualRect(combo->direction, combo->rect, rect);
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

QRect DesignStyle::itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags, bool enabled,
                                const QString &text) const
{
    if (!(flags & Qt::TextWordWrap))
        return QProxyStyle::itemTextRect(metrics, rect, flags, enabled, text);
    return QProxyStyle::itemTextRect(metrics, rect, flags & ~Qt::TextWordWrap,
                                     enabled, wrappedLines(metrics, text, rect.width()).join(u'\n'));
}

void DesignStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                               const QString &text, QPalette::ColorRole textRole) const
{
    if (!(flags & Qt::TextWordWrap)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QString lines = wrappedLines(painter->fontMetrics(), text, rect.width()).join(u'\n');
    QProxyStyle::drawItemText(painter, rect, flags & ~Qt::TextWordWrap, palette, enabled, lines, textRole);
}

void installDesignLook()
{
    if (!qobject_cast<DesignStyle *>(QApplication::style()))
        QApplication::setStyle(new DesignStyle);
    QApplication::setFont(songtiFont(9));
}
