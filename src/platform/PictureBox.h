#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// One text placed over a picture: its top-left corner stands at a point of
// the picture's scale, so it moves with the chart it labels.
struct ChartLabel
{
    QString text;
    QPointF position;
    QFont font;
    QColor color = Qt::black;
    // A bordered label paints its back colour and a thin frame; otherwise
    // the chart shows through.
    bool bordered = false;
    QColor back = Qt::white;
    bool visible = false;
};

// A named set of labels indexed like a control array: element 0 always
// exists (the design element), the others exist once created. Operations on
// an element that does not exist are skipped, so a chart may address rows
// freely without checking bounds.
class LabelSet
{
public:
    // The look new elements start with.
    QFont font;
    QColor color = Qt::black;
    bool bordered = false;
    QColor back = Qt::white;

    LabelSet();

    // Creates the elements first..last (hidden); existing ones are kept.
    void create(int first, int last);
    bool has(int index) const { return m_labels.contains(index); }
    const ChartLabel *at(int index) const;
    ChartLabel *at(int index);

    // Places, fills and shows an element; nothing happens when it is missing.
    void show(int index, QPointF position, const QString &text);
    void hide(int index);
    void hideRange(int first, int last);
    void hideAll();
    void showRange(int first, int last);

    const QMap<int, ChartLabel> &elements() const { return m_labels; }

private:
    ChartLabel fresh() const;
    QMap<int, ChartLabel> m_labels;
};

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
    bool dotted = false;
    QString text;
    QFont font;
    // What the item is to the chart that drew it ("guide", "point",
    // "segment", "join" ...); empty when the chart named nothing.
    QString role;
};

// Clips a line to a rectangle (both in scale units); nothing when it misses.
std::optional<QLineF> clipLine(const QLineF &line, const QRectF &rect);

// A picture box with a user scale: the drawing commands record what is
// drawn, paintEvent paints the record, and a label layer carries value texts
// over the drawing.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // The 16 basic colours, 0 black .. 15 white; other numbers give black.
    static QColor palette(int index);

    // The scale runs from (left, top) at the top-left corner to
    // (right, bottom) at the bottom-right one; y grows upward when top is
    // the larger value. Until a scale is set, one unit is one pixel.
    void setScale(double left, double top, double right, double bottom);
    QRectF scaleRect() const;
    bool hasScale() const { return m_hasScale; }
    // A point of the scale in pixels of the widget's current size; NaN
    // when the scale has no width or height.
    QPointF toPixel(QPointF point) const;
    // Pixels per horizontal scale unit (circle radii use it both ways).
    double pixelsPerUnitX() const;

    void clear();

    void setBackColor(const QColor &color);
    QColor backColor() const { return m_back; }
    void setForeColor(const QColor &color) { m_fore = color; }
    QColor foreColor() const { return m_fore; }
    void setDrawWidth(int pixels) { m_width = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return m_width; }
    void setDotted(bool dotted) { m_dotted = dotted; }
    bool dotted() const { return m_dotted; }
    // Circles drawn while the fill is solid are filled with the fill colour.
    void setFillColor(const QColor &color) { m_fillColor = color; }
    void setFillSolid(bool solid) { m_fillSolid = solid; }
    void setTextFont(const QFont &font) { m_textFont = font; }
    // The role the items drawn from now on carry (DrawItem::role).
    void setItemRole(const QString &role) { m_role = role; }

    void line(QPointF from, QPointF to);
    void line(QPointF from, QPointF to, const QColor &color);
    // A box outlined in the colour, or filled with it.
    void box(QPointF corner, QPointF opposite, const QColor &color, bool filled);
    void circle(QPointF centre, double radius, const QColor &outline);
    void text(QPointF topLeft, const QString &text);

    const std::vector<DrawItem> &items() const { return m_items; }

    // The label sets over the picture, created on first use.
    LabelSet &labels(const QString &name);
    const LabelSet *findLabels(const QString &name) const;
    void hideAllLabels();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void record(DrawItem item);

    std::vector<DrawItem> m_items;
    std::map<QString, std::unique_ptr<LabelSet>> m_labelSets;
    double m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
    bool m_hasScale = false;
    QColor m_back = Qt::white;
    QColor m_fore = Qt::black;
    QColor m_fillColor = Qt::black;
    bool m_fillSolid = false;
    int m_width = 1;
    bool m_dotted = false;
    QFont m_textFont;
    QString m_role;
};
