#pragma once

#include <QLineF>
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
    // The rim: the pixels round a text's letters that the rectangle it
    // paints takes in (where their smoothed edges may darken); how near a
    // text stands to a point is measured to its letters.
    explicit TextPlacer(const QRectF &surface, double rim = 0);

    // The least move that puts a rectangle inside the surface (its top-left
    // corner, when it is the larger).
    QPointF inside(const QRectF &rect) const { return inside(rect, m_surface); }
    static QPointF inside(const QRectF &rect, const QRectF &surface);
    // Whether a rectangle runs into none of the texts laid.
    bool isFree(const QRectF &rect) const { return inTheWay(rect).empty(); }

    // A text that keeps its place, only moved inside the surface; returns
    // the move.
    QPointF keep(const QRectF &painted);
    // A text that stands where it is, also where it reaches past the
    // surface.
    void hold(const QRectF &painted) { take(painted); }
    // The point of a value, which the values that fit() moves stay away
    // from unless it is their own. A point past the surface's edge counts
    // where it meets the edge: a reader finds a column half outside the
    // picture there.
    void addPoint(QPointF point);
    // A line drawn on the surface: its centre line in pixels and its width.
    // A value that moves to read as its own point's takes a place that no
    // line added crosses, where one is free.
    void addLine(const QLineF &line, double width);
    // Whether a line added runs into the letters of a rectangle painted
    // with the rim (touching them is not crossing them).
    bool crossed(const QRectF &rect) const;
    // Where a value given its point may stay where it was put: wherever that
    // place is free, or, where another point reads as nearer to it there
    // (one not so near its own that the value over its own reaches it),
    // only when no free place right beside its own point, crossed by no
    // line, reads as its own; but where another point lies as near to it
    // there as its own, it moves beside its own point: to a place no line
    // crosses within reach, else right beside it also where a line crosses.
    // A value that names its point moves so; one whose point is its own
    // corner stays.
    enum class AskedPlace { Free, ReadsAsOwn };
    // A text that may move off the texts laid before: it goes up, down, left
    // or right past what stands in its way, whichever is the shortest way to
    // a free place inside the surface. A value given its point moves only to
    // a place that reads as its own point's: clearly nearer to it than to
    // any other point added, or, where another is about as near or stands
    // right over, under or beside the text within a line of it, clearly
    // nearer to the text's middle; of those ways, the shortest to a place
    // no line crosses, where one leads there within reach. Returns the move,
    // or nothing when no way leads to such a place (the text is then not
    // laid). A reach limits how far the text may go.
    std::optional<QPointF> fit(const QRectF &painted, std::optional<QPointF> point = std::nullopt,
                               std::optional<double> reach = std::nullopt, AskedPlace asked = AskedPlace::Free);
    // For a value that fit() finds no way for: a free place within reach
    // beside its point (above, below, to a side or a corner, and right beside
    // it also slid along a side, against a text laid or clear of another
    // point), ring after ring, that reads as its own point's, crossed by no
    // line where such a place is within reach. Of the nearest ring's, the
    // one that reads most clearly so, then with its rim clear of the texts
    // laid rather than its letters only, then the nearest to where it was
    // put. Returns the move, or nothing (the text is then not laid).
    std::optional<QPointF> beside(const QRectF &painted, QPointF point, double reach);
    // For a value that finds no place that reads as its own point's (its
    // point hemmed in, or another point closer to it than it is wide): the
    // place beside its point within reach where its letters stand clear of
    // the texts laid, their rims allowed to meet, that reads most nearly as
    // its own point's, the nearest to where it was put of those. Returns the
    // move, or nothing (the text is then not laid).
    std::optional<QPointF> besideAnyway(const QRectF &painted, QPointF point, double reach);

private:
    enum class Way { Up, Down, Left, Right };
    // Whether a point added other than `own` reads as near to the
    // rectangle's letters as `own`: it lies nearer to them, or about as near
    // and not clearly further from their middle, or right over, under or
    // beside them within a line of them and nearer to their middle (a value
    // under another point reads as that point's).
    // Points that lie within `apart` of `own` do not count.
    bool nearerPoint(const QRectF &rect, QPointF own, double apart = 0) const;
    // Whether a point added other than `own`, and not within `apart` of it,
    // lies at least as near to the rectangle's letters as `own`.
    bool asNearPoint(const QRectF &rect, QPointF own, double apart) const;
    // How much further from the rectangle's letters the nearest point added
    // other than `own` lies than `own`, up to `cap`.
    double readingMargin(const QRectF &rect, QPointF own, double cap) const;
    // The letters of a rectangle painted with the rim.
    QRectF lettersOf(const QRectF &rect) const;
    // Visits the points added, other than `own`, that may lie within reach
    // of the letters, until the visit returns false.
    template <class Visit>
    void eachOtherPoint(const QRectF &letters, QPointF own, double reach, Visit visit) const;
    // Visits the places of a text beside a point, inside the surface, ring
    // after ring (with the gap from the point), until the visit returns
    // false: at the point's corners, above, below and to each side, and
    // where asked, on the nearest ring, also slid along each side between
    // them.
    enum class Places { AtCorners, AlongSides };
    template <class Visit>
    void eachPlaceBeside(const QRectF &painted, QPointF point, double reach, Places places, Visit visit) const;
    // Where a text slides to along a band beside a point, between `from`
    // and `to` (its left edge, or its top where not across): against the
    // texts laid in the band, and clear of the points in or near it other
    // than its own.
    std::vector<double> placesAlong(const QRectF &band, bool across, double from, double to, QPointF own) const;
    // Where a point counts: moved onto the surface.
    QPointF seen(QPointF point) const;
    // The place beside() takes; fit() takes one right beside a value's
    // point. A place that a line crosses is taken last, where no other is
    // within reach, or never.
    enum class Crossed { Last, Never };
    std::optional<QRectF> besidePoint(const QRectF &painted, QPointF point, double reach, Crossed lines) const;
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
    double m_rim = 0;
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
    // The lines added, each filed by the cells it crosses.
    struct Line
    {
        QLineF centre;
        double halfWidth;
    };
    std::vector<Line> m_lines;
    std::vector<std::vector<int>> m_lineCells;
    std::pair<int, int> cellRange(double from, double to, double origin, int count) const;
};
