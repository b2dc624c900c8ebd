#include "platform/DesignLook.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOption>
#include <QTextBoundaryFinder>

namespace {

// The compact controls the windows are laid out for: a 13-pixel box or
// circle a small gap from its text, a combo box with a one-pixel frame and a
// drop-down button as wide as a scroll bar's, tabs a few pixels wider and
// six taller than their caption.
constexpr int Indicator = 13;
constexpr int IndicatorGap = 3;
constexpr int ComboFrame = 1;
constexpr int ComboButton = 16;
constexpr int TabHSpace = 2;
constexpr int TabVSpace = 6;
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
        return TabHSpace;
    case PM_TabBarTabVSpace:
        return TabVSpace;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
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
