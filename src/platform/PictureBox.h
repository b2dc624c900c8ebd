#pragma once

#include "platform/ChartScene.h"

#include <QWidget>

// A picture box with a user scale: the widget that shows a chart scene. The
// drawing commands record what is drawn in the scene, paintEvent paints the
// record, and a label layer carries value texts over the drawing. The scene
// follows the widget's size.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    ChartScene &scene() { return m_scene; }
    const ChartScene &scene() const { return m_scene; }

    // The 16 basic colours, 0 black .. 15 white; other numbers give black.
    static QColor palette(int index) { return basicColor(index); }

    // The scale runs from (left, top) at the top-left corner to
    // (right, bottom) at the bottom-right one; y grows upward when top is
    // the larger value. Until a scale is set, one unit is one pixel.
    void setScale(double left, double top, double right, double bottom) { m_scene.setScale(left, top, right, bottom); }
    QRectF scaleRect() const { return m_scene.scaleRect(); }
    bool hasScale() const { return m_scene.hasScale(); }
    // A point of the scale in pixels of the widget's current size and back;
    // NaN when the scale has no width or height.
    QPointF toPixel(QPointF point) const { return m_scene.toPixel(point); }
    QPointF toScale(QPointF pixel) const { return m_scene.toScale(pixel); }
    // Pixels per horizontal scale unit (circle radii use it both ways).
    double pixelsPerUnitX() const { return m_scene.pixelsPerUnitX(); }

    void clear() { m_scene.clear(); }

    void setBackColor(const QColor &color) { m_scene.setBackColor(color); }
    QColor backColor() const { return m_scene.backColor(); }
    void setForeColor(const QColor &color) { m_scene.setForeColor(color); }
    QColor foreColor() const { return m_scene.foreColor(); }
    void setDrawWidth(int pixels) { m_scene.setDrawWidth(pixels); }
    int drawWidth() const { return m_scene.drawWidth(); }
    void setDrawStyle(DrawStyle style) { m_scene.setDrawStyle(style); }
    DrawStyle drawStyle() const { return m_scene.drawStyle(); }
    void setDotted(bool dotted) { m_scene.setDotted(dotted); }
    bool dotted() const { return m_scene.dotted(); }
    // Circles drawn while the fill is solid are filled with the fill colour.
    void setFillColor(const QColor &color) { m_scene.setFillColor(color); }
    void setFillSolid(bool solid) { m_scene.setFillSolid(solid); }
    void setTextFont(const QFont &font) { m_scene.setTextFont(font); }
    void setItemRole(const QString &role) { m_scene.setItemRole(role); }

    DrawItem &line(QPointF from, QPointF to) { return m_scene.line(from, to); }
    DrawItem &line(QPointF from, QPointF to, const QColor &color) { return m_scene.line(from, to, color); }
    // A box outlined in the colour, or filled with it.
    DrawItem &box(QPointF corner, QPointF opposite, const QColor &color, bool filled)
    {
        return m_scene.box(corner, opposite, color, filled);
    }
    DrawItem &circle(QPointF centre, double radius, const QColor &outline)
    {
        return m_scene.circle(centre, radius, outline);
    }
    DrawItem &text(QPointF topLeft, const QString &text) { return m_scene.text(topLeft, text); }
    DrawItem &text(QPointF topLeft, const QString &text, const QColor &color, const QFont &font)
    {
        return m_scene.text(topLeft, text, color, font);
    }
    // Text at the text cursor in the fore colour (ChartScene::print).
    QPointF currentPoint() const { return m_scene.currentPoint(); }
    void setCurrentPoint(QPointF point) { m_scene.setCurrentPoint(point); }
    DrawItem &print(const QString &text, ChartScene::PrintEnd end = ChartScene::PrintEnd::NewLine)
    {
        return m_scene.print(text, end);
    }
    DrawItem &print(double number, ChartScene::PrintEnd end = ChartScene::PrintEnd::NewLine)
    {
        return m_scene.print(number, end);
    }

    const std::vector<DrawItem> &items() const { return m_scene.items(); }

    // The label sets over the picture, created on first use in the widget's
    // font.
    LabelSet &labels(const QString &name) { return m_scene.labels(name); }
    const LabelSet *findLabels(const QString &name) const { return m_scene.findLabels(name); }
    void hideAllLabels() { m_scene.hideAllLabels(); }

    // The drawn picture without the overlay marks, as a Windows bitmap.
    bool saveBitmap(const QString &path) const { return m_scene.saveBitmap(path); }

signals:
    // The mouse over the picture, at a point of its scale (the pointer
    // moves are reported with or without a button held).
    void mousePressed(QPointF point, Qt::MouseButton button);
    void mouseMoved(QPointF point, Qt::MouseButtons buttons);
    void mouseReleased(QPointF point, Qt::MouseButton button);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ChartScene m_scene;
    QImage m_canvas;
};
