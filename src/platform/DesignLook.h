#pragma once

#include <QProxyStyle>
#include <QStringList>

class QFontMetrics;

// The controls' look the windows' sizes were designed for: compact check
// boxes, option buttons, combo boxes and line edits over the platform's own
// style, tabs set apart where their strip has room and compact where it has
// not, and wrapped texts that break at their blanks.
class DesignStyle : public QProxyStyle
{
    Q_OBJECT
public:
    DesignStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    QRect itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags, bool enabled,
                       const QString &text) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// The lines a word-wrapped text takes in `width`: a line breaks where the
// script allows (at blanks, between CJK characters), but a run of blanks
// pushes the word after it whole onto the next line where it does not fit
// behind them, as texts padded with blanks expect. The blanks at a break go.
QStringList wrappedLines(const QFontMetrics &metrics, const QString &text, int width);

// Sets the application's style and its 宋体 default font, once, before the
// first window is made.
void installDesignLook();
