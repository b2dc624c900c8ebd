#pragma once

#include "platform/ChartLabels.h"
#include "platform/ChartScale.h"
#include "platform/LineClip.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

// The 16 basic colours, 0 black .. 15 white; other numbers give black.
QColor basicColor(int index);

// Line styles of the pen. A dashed or dotted pen wider than one pixel draws
// solid.
enum class DrawStyle { Solid, Dash, Dot, DashDot, DashDotDot };

// What a picture has drawn, kept in the picture's own scale so that it can
// be painted again at any size and read back by tests.
struct DrawItem
{
    enum Kind { Line, Box, Circle, Text };
    Kind kind = Line;
    QPointF from;        // line start, box corner, circle centre, text top-left
    QPointF to;          // line end, opposite box corner
    double radius = 0;   // circles: in horizontal scale units
    QColor color;        // line, outline or text colour
    bool filled = false; // boxes and circles
    QColor fill;         // circles: interior colour when filled
    int width = 1;       // pen width in pixels
    bool dotted = false; // drawn dotted (style is Dot)
    QString text;
    QFont font;
    // Texts: whether `from` names the text's top-left corner or the middle
    // of its top edge.
    LabelPlace::Anchor anchor = LabelPlace::Anchor::Left;
    DrawStyle style = DrawStyle::Solid; // the style drawn, after the width rule
    // What the item is in its chart ("guide", "point", "segment", "join"
    // ...): set by the drawing code that wants it, read by tests.
    QString role;
    // A text: what it is, and for a value the point it names (none: its
    // top-left corner). The scale or axis texts of one role form a line.
    TextKind textKind = TextKind::Value;
    std::optional<QPointF> point;
};

// A mark over the drawing that is not part of it (a selection line, a
// pointer dot): shown or hidden apart from the drawing, never cleared with
// it and left out of the picture's saved image.
struct OverlayMark
{
    enum Kind { Line, Dot };
    Kind kind = Line;
    QPointF from; // scale units; a dot's centre
    QPointF to;
    QColor color = Qt::red;
    int width = 2;     // line pen in pixels
    double radius = 4; // dot radius in pixels
    bool visible = false;
};

// A text of a picture where it is painted: a text written into the
// drawing, or a shown label.
struct PlacedText
{
    const DrawItem *item = nullptr;    // the written text, or
    const ChartLabel *label = nullptr; // the label
    QPointF at;                        // its top-left corner on the surface, in pixels
    QPointF asked;                     // where the chart put that corner
    TextKind kind = TextKind::Value;   // labels placed in twips count as notes
    QPointF point;                     // a value's point, in pixels
};

// A picture without its widget: a user scale over a surface of a pixel
// size, the pen state, the recorded drawing, the label sets over it and the
// overlay marks, with the mapping between pixels and the scale. It paints
// onto any painter and renders to an image, so a window's picture box, its
// image export and its tests share one drawing.
class ChartScene
{
public:
    ChartScene();
    ~ChartScene();
    ChartScene(const ChartScene &) = delete;
    ChartScene &operator=(const ChartScene &) = delete;

    // The surface in pixels; a widget may have the scene follow its size.
    void setSize(QSizeF pixels);
    void followSize(std::function<QSizeF()> sizeOf);
    QSizeF size() const;
    // Run after every change (a widget repaints).
    void setChangeHandler(std::function<void()> changed);
    void notifyChanged() const;
    // Holds the change notices back while a long drawing runs, so that a
    // repaint forced meanwhile (a progress bar's) does not paint the
    // growing drawing again and again; the last hold's end notifies once,
    // when anything changed. Holds nest.
    class HeldChanges
    {
    public:
        explicit HeldChanges(ChartScene &scene);
        ~HeldChanges();
        HeldChanges(const HeldChanges &) = delete;
        HeldChanges &operator=(const HeldChanges &) = delete;

    private:
        ChartScene &m_scene;
    };

    void setScale(double left, double top, double right, double bottom);
    const ChartScale &scale() const { return m_scale; }
    bool hasScale() const { return m_scale.set; }
    QRectF scaleRect() const { return m_scale.rect(size()); }
    QPointF toPixel(QPointF point) const { return m_scale.toPixel(point, size()); }
    QPointF toScale(QPointF pixel) const { return m_scale.toScale(pixel, size()); }
    double pixelsPerUnitX() const { return m_scale.pixelsPerUnitX(size()); }

    // Removes the drawing and puts the text cursor at (0, 0); the pen, the
    // colours, the labels and the marks stay.
    void clear();

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &color);
    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor &color) { m_fore = color; }
    int drawWidth() const { return m_width; }
    void setDrawWidth(int pixels) { m_width = pixels < 1 ? 1 : pixels; }
    DrawStyle drawStyle() const { return m_style; }
    void setDrawStyle(DrawStyle style) { m_style = style; }
    bool dotted() const { return m_style == DrawStyle::Dot; }
    void setDotted(bool dotted) { m_style = dotted ? DrawStyle::Dot : DrawStyle::Solid; }
    // Circles drawn while the fill is solid are filled with the fill colour.
    void setFillColor(const QColor &color) { m_fillColor = color; }
    void setFillSolid(bool solid) { m_fillSolid = solid; }
    QFont textFont() const { return m_textFont; }
    void setTextFont(const QFont &font) { m_textFont = font; }
    // The role the items drawn from now on carry (DrawItem::role), unless
    // the caller tags an item itself.
    void setItemRole(const QString &role) { m_role = role; }

    // Drawing; each returns the recorded item, which the caller may tag. A
    // line, box or circle leaves the text cursor at its end point, far
    // corner or centre.
    DrawItem &line(QPointF from, QPointF to);
    DrawItem &line(QPointF from, QPointF to, const QColor &color);
    DrawItem &box(QPointF corner, QPointF opposite, const QColor &color, bool filled);
    DrawItem &circle(QPointF centre, double radius, const QColor &outline);
    // Text with its top-left corner at a point: a print there, in the fore
    // colour and text font, or in the colour and font given.
    DrawItem &text(QPointF topLeft, const QString &text);
    DrawItem &text(QPointF topLeft, const QString &text, const QColor &color, const QFont &font);

    // The text cursor, in scale units.
    QPointF currentPoint() const { return m_cursor; }
    void setCurrentPoint(QPointF point) { m_cursor = point; }
    // Writes text at the cursor in the fore colour (whatever the last
    // drawing left) and the text font. NewLine then puts the cursor at the
    // scale's left edge one text line lower; SameLine right after the text.
    enum class PrintEnd { NewLine, SameLine };
    DrawItem &print(const QString &text, PrintEnd end = PrintEnd::NewLine);
    // A number in the shortest decimal form, with a leading blank when it is
    // not negative (" 7", " .5", "-3").
    DrawItem &print(double number, PrintEnd end = PrintEnd::NewLine);

    const std::vector<DrawItem> &items() const { return m_items; }

    // The label sets over the picture, created on first use with the given
    // font as their look's font.
    LabelSet &labels(const QString &name);
    const LabelSet *findLabels(const QString &name) const;
    // The names of the label sets created so far, in name order.
    QStringList labelSetNames() const;
    void setLabelFont(const QFont &font) { m_labelFont = font; }
    void hideAllLabels();
    // Where a label's (or a written text's) top-left corner stands on the
    // surface, in pixels, as its place asks, before the texts are laid out.
    QPointF labelPixel(const ChartLabel &label) const;
    QPointF textPixel(const DrawItem &text) const;
    // Where the texts are painted, so that each shows whole and none runs
    // into another; laid once per drawing and surface, whatever paints or
    // asks, measured as painted at the device's resolution. A text that shows
    // at least in part is moved whole inside the surface, and so is a value
    // whose point lies on the surface, wherever the chart puts it (a value
    // written below a point on the lowest row); the same text asked at the
    // same place shows once. Scale labels, notes and axis labels (TextKind),
    // and every label placed in twips on both axes, keep their places, moved
    // only as far as the surface's edge would cut the pixels they darken; an
    // axis label whose letters would meet those of another such text is
    // nudged off them by at most half its height, where it can be. A line of
    // scale or axis labels thins only where two of its labels would run
    // together (their letters less than a third of a blank apart): from its
    // last label, the newest draw's, back to its first, each shows that
    // stands apart from those shown. A line of axis labels along the x axis
    // (its labels side by side) bounds the plotting area: no value moves
    // under or among its labels (from their letters to the picture's edge
    // they stand nearer to), where it would read as one more label of the
    // axis. Then every value shows: each is moved the least way off the
    // texts laid before it, no further than twice its larger side, to a
    // place that reads as its own point's (clearly nearer to it than to any
    // other value's point, a point past the edge counting where it meets the
    // edge), or else beside its point (see TextPlacer::fit); a value put
    // where another point reads as nearer to it moves right beside its own
    // point, where a place there reads as its own, unless the values would
    // cover more than a quarter of the picture. A value that moves takes a
    // place that none of the drawing's solid lines and dots crosses where one
    // is free (dotted and dashed lines are guides that values stand on), in a
    // picture not so covered; one put where another point reads as nearer,
    // with no such place beside its own point, stays where the chart puts it
    // unless another point lies as near to it there.
    // Values that hem one another in are laid again, those first; one that
    // still finds no such place takes the place beside its point that reads
    // most nearly as its own point's, or else shows where the chart puts it,
    // also where that meets the axis labels. A label that fills a box
    // (bordered or opaque) keeps its whole box clear of the lines and the
    // other texts, not its letters only.
    // The values are laid in this order: labels with one coordinate in twips,
    // the texts written into the drawing in their order, the labels placed by
    // the scale, set by set. Measured in the device's fonts (none: the
    // screen's, or those of the device it was last laid for).
    const std::vector<PlacedText> &placedTexts(const QPaintDevice *device = nullptr) const;
    // The tool tip of the shown label under a pixel of the surface; empty
    // where no such label stands.
    QString toolTipAt(QPointF pixel) const;

    // The overlay marks, created hidden on first use.
    OverlayMark &mark(const QString &name);
    const OverlayMark *findMark(const QString &name) const;
    void hideMarks();

    // Paints the background, the drawing, the labels and (when asked) the
    // marks onto a painter whose device has the scene's size.
    void paint(QPainter &painter, bool withMarks = true) const;
    // The same picture painted onto an image of the scene's size in
    // Format_RGB32, pixel for pixel. Owning the pixels, it lays a thin
    // straight line drawn many times (a chart's guide at one height) from
    // one drawing of it instead of drawing it again each time.
    void paintOnto(QImage &canvas, bool withMarks) const;
    // The picture at the scene's size; the marks only when asked.
    QImage image(bool withMarks = false) const;
    // Saves the drawn picture (no marks) as a Windows bitmap; false when it
    // could not be written whole, the earlier file then stays.
    bool saveBitmap(const QString &path) const;

private:
    DrawItem &record(DrawItem item);
    DrawItem &printText(const QString &text, const QColor &color, const QFont &font, PrintEnd end);
    void advanceAfterText(const DrawItem &item, PrintEnd end);
    void paintAll(QPainter &painter, bool withMarks, QImage *canvas) const;
    // The pen and font last given to the painter while items are painted.
    struct ItemPens;
    void paintItem(QPainter &painter, const DrawItem &item, const QRectF &area, ItemPens &pens,
                   const std::map<const DrawItem *, QPointF> &textPlaces) const;
    // Where a line item paints, in pixels; nothing when it misses the area.
    std::optional<QLineF> linePixels(const DrawItem &item, const QRectF &area) const;
    void paintLabel(QPainter &painter, const ChartLabel &label, QPointF at) const;
    QPointF labelPixel(const ChartLabel &label, const QFontMetricsF &metrics) const;
    QPointF textPixel(const DrawItem &text, const QFontMetricsF &metrics) const;
    // Where a label with its top-left corner at a pixel paints; nothing
    // when it shows nothing.
    std::optional<QRectF> labelBox(const ChartLabel &label, const QFontMetricsF &metrics, QPointF at) const;
    void paintMark(QPainter &painter, const OverlayMark &mark) const;
    std::vector<PlacedText> layTexts(const QPaintDevice *device) const;

    // The texts as last laid, for the drawing, surface and resolution they
    // were laid for.
    struct LaidTexts
    {
        unsigned drawing = 0;
        QSizeF size;
        QPointF dpi;
        std::vector<PlacedText> texts;
        bool valid = false;
    };
    mutable LaidTexts m_laid;
    // Counts the changes, so that the laid texts know their drawing.
    mutable unsigned m_drawing = 0;

    QSizeF m_size;
    std::function<QSizeF()> m_sizeOf;
    std::function<void()> m_changed;
    int m_holds = 0;
    mutable bool m_changedWhileHeld = false;
    ChartScale m_scale;
    std::vector<DrawItem> m_items;
    std::map<QString, std::unique_ptr<LabelSet>> m_labelSets;
    std::map<QString, OverlayMark> m_marks;
    QColor m_back = Qt::white;
    QColor m_fore = Qt::black;
    QColor m_fillColor = Qt::black;
    bool m_fillSolid = false;
    int m_width = 1;
    DrawStyle m_style = DrawStyle::Solid;
    QFont m_textFont;
    QFont m_labelFont;
    QPointF m_cursor;
    QString m_role;
};
