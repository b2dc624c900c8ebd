#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

// Lays the texts of a picture out so that each shows whole and none runs
// into another: texts are laid one after the other, each given as the
// rectangle it paints (in pixels), and each is moved the least way that
// keeps it inside the surface and, where it may move, off the texts laid
// before it.
class TextPlacer
{
public:
    explicit TextPlacer(const QRectF &surface);

    // The least move that puts a rectangle inside the surface (its top-left
    // corner, when it is the larger).
    QPointF inside(const QRectF &rect) const { return inside(rect, m_surface); }
    static QPointF inside(const QRectF &rect, const QRectF &surface);
    // Whether a rectangle runs into none of the texts laid.
    bool isFree(const QRectF &rect) const { return inTheWay(rect).empty(); }

    // A text that keeps its place, only moved inside the surface; returns
    // the move.
    QPointF keep(const QRectF &painted);
    // The point of a value, which the values that fit() moves stay away
    // from unless it is their own.
    void addPoint(QPointF point);
    // A text that may move off the texts laid before: it goes up, down, left
    // or right past what stands in its way, whichever is the shortest way to
    // a free place inside the surface. A value given its point moves only to
    // a place to which no point added is nearer than its own. Returns the
    // move, or nothing when no way leads to such a place (the text is then
    // not laid). A reach limits how far the text may go.
    std::optional<QPointF> fit(const QRectF &painted, std::optional<QPointF> point = std::nullopt,
                               std::optional<double> reach = std::nullopt);

private:
    enum class Way { Up, Down, Left, Right };
    // Whether a point added lies nearer to the rectangle than `own`.
    bool nearerPoint(const QRectF &rect, QPointF own) const;
    // The texts laid that the rectangle runs into, each once; valid until
    // the next call.
    const std::vector<int> &inTheWay(const QRectF &rect) const;
    // Where the rectangle comes to rest going one way past what stands in
    // its way; nothing when it leaves the surface first or goes further than
    // `limit`.
    std::optional<QRectF> pastTheWay(QRectF rect, Way way, std::optional<double> limit) const;
    void take(const QRectF &rect);

    // The texts laid, filed by the cells of a grid over the surface that
    // each covers, so that a text is compared with its neighbours only.
    QRectF m_surface;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<QRectF> m_taken;
    std::vector<std::vector<int>> m_cells;
    // inTheWay's answer and, per text laid, the call that last found it:
    // kept between calls, as a dense chart asks thousands of times.
    mutable std::vector<int> m_found;
    mutable std::vector<unsigned> m_foundIn;
    mutable unsigned m_search = 0;
    // The points added, filed by the same cells.
    std::vector<QPointF> m_points;
    std::vector<std::vector<int>> m_pointCells;
    std::pair<int, int> cellRange(double from, double to, double origin, int count) const;
};
