#include "platform/TextPlacer.h"

#include "platform/LineClip.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {
// The side of a grid cell, in pixels: about two lines of chart text.
constexpr double CellSide = 32;
// What passes for nothing in pixels: the rounding error of edges met.
constexpr double Slack = 1e-6;
// How much nearer a moved value stands to its own point than to any other,
// so that it is not taken for the other's: to its letters or, where another
// point is about as near to them, to their middle.
constexpr double NearMargin = 2;
// The room left between a value's point and its letters beside it.
constexpr double BesideGap = 1;

// Along one axis: the least move that puts [low, high] inside [from, to].
double into(double low, double high, double from, double to)
{
    if (high - low >= to - from || low < from)
        return from - low;
    return high > to ? to - high : 0;
}

// Ranges that share more than a rounding error.
bool overlapping(double low1, double high1, double low2, double high2)
{
    return low1 < high2 - Slack && low2 < high1 - Slack;
}

bool overlapping(const QRectF &a, const QRectF &b)
{
    return overlapping(a.left(), a.right(), b.left(), b.right())
        && overlapping(a.top(), a.bottom(), b.top(), b.bottom());
}

double distance(QPointF point, const QRectF &rect)
{
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}
}

TextPlacer::TextPlacer(const QRectF &surface, double rim) : m_surface(surface), m_rim(rim)
{
    m_columns = std::max(1, int(std::ceil(surface.width() / CellSide)));
    m_rows = std::max(1, int(std::ceil(surface.height() / CellSide)));
    m_cells.resize(size_t(m_columns) * size_t(m_rows));
    m_pointCells.resize(m_cells.size());
    m_lineCells.resize(m_cells.size());
}

std::pair<int, int> TextPlacer::cellRange(double from, double to, double origin, int count) const
{
    // A text wider than the surface reaches past its last cell.
    const auto cell = [&](double at) { return std::clamp(int(std::floor((at - origin) / CellSide)), 0, count - 1); };
    return {cell(from), cell(to)};
}

const std::vector<int> &TextPlacer::inTheWay(const QRectF &rect) const
{
    m_found.clear();
    ++m_search;
    const auto [left, right] = cellRange(rect.left(), rect.right(), m_surface.left(), m_columns);
    const auto [top, bottom] = cellRange(rect.top(), rect.bottom(), m_surface.top(), m_rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (int index : m_cells[size_t(row) * size_t(m_columns) + size_t(column)]) {
                unsigned &seen = m_foundIn[size_t(index)];
                if (seen != m_search && overlapping(rect, m_taken[size_t(index)])) {
                    seen = m_search;
                    m_found.push_back(index);
                }
            }
    return m_found;
}

void TextPlacer::take(const QRectF &rect)
{
    const int index = int(m_taken.size());
    m_taken.push_back(rect);
    m_foundIn.push_back(0);
    const auto [left, right] = cellRange(rect.left(), rect.right(), m_surface.left(), m_columns);
    const auto [top, bottom] = cellRange(rect.top(), rect.bottom(), m_surface.top(), m_rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            m_cells[size_t(row) * size_t(m_columns) + size_t(column)].push_back(index);
}

QPointF TextPlacer::seen(QPointF point) const
{
    return {std::clamp(point.x(), m_surface.left(), m_surface.right()),
            std::clamp(point.y(), m_surface.top(), m_surface.bottom())};
}

void TextPlacer::addPoint(QPointF point)
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    point = seen(point);
    const int column = cellRange(point.x(), point.x(), m_surface.left(), m_columns).first;
    const int row = cellRange(point.y(), point.y(), m_surface.top(), m_rows).first;
    m_pointCells[size_t(row) * size_t(m_columns) + size_t(column)].push_back(int(m_points.size()));
    m_points.push_back(point);
}

void TextPlacer::addLine(const QLineF &line, double width)
{
    // A stroke counts as its centre line within half its width of a
    // rectangle (square at its ends).
    const double half = width / 2;
    const std::optional<QLineF> shown = std::isfinite(line.x1()) && std::isfinite(line.y1())
            && std::isfinite(line.x2()) && std::isfinite(line.y2())
        ? clipLine(line, m_surface.adjusted(-half, -half, half, half))
        : std::nullopt;
    if (!shown)
        return;
    const int index = int(m_lines.size());
    m_lines.push_back({*shown, half});
    const QRectF bounds = QRectF(shown->p1(), shown->p2()).normalized().adjusted(-half, -half, half, half);
    const auto [left, right] = cellRange(bounds.left(), bounds.right(), m_surface.left(), m_columns);
    const auto [top, bottom] = cellRange(bounds.top(), bounds.bottom(), m_surface.top(), m_rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const QRectF cell(m_surface.left() + column * CellSide, m_surface.top() + row * CellSide, CellSide,
                              CellSide);
            if (clipLine(*shown, cell.adjusted(-half, -half, half, half)))
                m_lineCells[size_t(row) * size_t(m_columns) + size_t(column)].push_back(index);
        }
}

bool TextPlacer::crossed(const QRectF &rect) const
{
    if (m_lines.empty())
        return false;
    // The letters: a line that leaves a point meets the rim of every place
    // right beside it, and may touch the letters there.
    const QRectF letters = lettersOf(rect);
    const auto [left, right] = cellRange(letters.left(), letters.right(), m_surface.left(), m_columns);
    const auto [top, bottom] = cellRange(letters.top(), letters.bottom(), m_surface.top(), m_rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (int index : m_lineCells[size_t(row) * size_t(m_columns) + size_t(column)]) {
                const Line &line = m_lines[size_t(index)];
                const double within = line.halfWidth - Slack;
                if (clipLine(line.centre, letters.adjusted(-within, -within, within, within)))
                    return true;
            }
    return false;
}

QRectF TextPlacer::lettersOf(const QRectF &rect) const
{
    return rect.width() > 2 * m_rim && rect.height() > 2 * m_rim ? rect.adjusted(m_rim, m_rim, -m_rim, -m_rim)
                                                                 : rect;
}

template <class Visit>
void TextPlacer::eachOtherPoint(const QRectF &letters, QPointF own, double reach, Visit visit) const
{
    // A point past the surface's edge is filed in an edge cell, which the
    // cells looked at take in whenever the point lies within reach.
    const QRectF near = letters.adjusted(-reach, -reach, reach, reach);
    const auto [left, right] = cellRange(near.left(), near.right(), m_surface.left(), m_columns);
    const auto [top, bottom] = cellRange(near.top(), near.bottom(), m_surface.top(), m_rows);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (int index : m_pointCells[size_t(row) * size_t(m_columns) + size_t(column)]) {
                // Points that coincide cannot be told apart.
                const QPointF other = m_points[size_t(index)];
                if ((other - own).manhattanLength() > Slack && !visit(other))
                    return;
            }
}

bool TextPlacer::nearerPoint(const QRectF &rect, QPointF own, double apart) const
{
    own = seen(own);
    const QRectF letters = lettersOf(rect);
    const double mine = distance(own, letters);
    const double mineToMiddle = QLineF(own, letters.center()).length();
    const double line = letters.height();
    bool nearer = false;
    eachOtherPoint(letters, own, std::max(mine + NearMargin, line), [&](QPointF other) {
        // About as near to the letters: then the middle tells. Right over,
        // under or beside them, within a line: the middle tells too.
        const double theirs = distance(other, letters);
        const double theirsToMiddle = QLineF(other, letters.center()).length();
        const bool facing = (other.x() >= letters.left() && other.x() <= letters.right())
            || (other.y() >= letters.top() && other.y() <= letters.bottom());
        nearer = ((theirs < mine + NearMargin && (theirs < mine || theirsToMiddle < mineToMiddle + NearMargin))
                  || (facing && theirs < line && theirsToMiddle < mineToMiddle))
            && QLineF(other, own).length() >= apart;
        return !nearer;
    });
    return nearer;
}

bool TextPlacer::asNearPoint(const QRectF &rect, QPointF own, double apart) const
{
    own = seen(own);
    const QRectF letters = lettersOf(rect);
    const double mine = distance(own, letters);
    bool asNear = false;
    eachOtherPoint(letters, own, mine, [&](QPointF other) {
        asNear = distance(other, letters) <= mine && QLineF(other, own).length() >= apart;
        return !asNear;
    });
    return asNear;
}

double TextPlacer::readingMargin(const QRectF &rect, QPointF own, double cap) const
{
    own = seen(own);
    const QRectF letters = lettersOf(rect);
    const double mine = distance(own, letters);
    double margin = cap;
    eachOtherPoint(letters, own, mine + cap, [&](QPointF other) {
        margin = std::min(margin, distance(other, letters) - mine);
        return true;
    });
    return margin;
}

QPointF TextPlacer::inside(const QRectF &rect, const QRectF &surface)
{
    return {into(rect.left(), rect.right(), surface.left(), surface.right()),
            into(rect.top(), rect.bottom(), surface.top(), surface.bottom())};
}

std::optional<QRectF> TextPlacer::pastTheWay(QRectF rect, Way way, std::optional<double> limit) const
{
    const QPointF start = rect.topLeft();
    // Each step passes every text in the way, so the walk ends within the
    // surface's extent.
    for (const std::vector<int> *blocking = &inTheWay(rect); !blocking->empty(); blocking = &inTheWay(rect)) {
        const auto edge = [this, blocking](auto side, auto better) {
            double found = side(m_taken[size_t(blocking->front())]);
            for (int index : *blocking)
                if (const double at = side(m_taken[size_t(index)]); better(at, found))
                    found = at;
            return found;
        };
        switch (way) {
        case Way::Up:
            rect.moveBottom(edge([](const QRectF &r) { return r.top(); }, std::less<>()));
            break;
        case Way::Down:
            rect.moveTop(edge([](const QRectF &r) { return r.bottom(); }, std::greater<>()));
            break;
        case Way::Left:
            rect.moveRight(edge([](const QRectF &r) { return r.left(); }, std::less<>()));
            break;
        case Way::Right:
            rect.moveLeft(edge([](const QRectF &r) { return r.right(); }, std::greater<>()));
            break;
        }
        const QPointF back = inside(rect);
        if (std::abs(back.x()) > Slack || std::abs(back.y()) > Slack)
            return std::nullopt;
        // The walk goes one way only, so it never comes back under a limit
        // it has passed.
        if (limit && (rect.topLeft() - start).manhattanLength() >= *limit)
            return std::nullopt;
    }
    return rect;
}

QPointF TextPlacer::keep(const QRectF &painted)
{
    const QPointF move = inside(painted);
    take(painted.translated(move));
    return move;
}

std::optional<QPointF> TextPlacer::fit(const QRectF &painted, std::optional<QPointF> point,
                                       std::optional<double> reach, AskedPlace asked)
{
    const QRectF at = painted.translated(inside(painted));
    // Put where it is free but reads as another point's, one that a place
    // beside its own could tell apart from it (not so near that the value
    // over its own point reaches it): right beside its own point (at its
    // corners, above, below, to a side or slid along one), where a place
    // there reads so and no line crosses it, else where it was put; but
    // where another point lies as near to it there as its own, beside its
    // own point: within reach where no line crosses it (a wide dot covers
    // every place right beside its point), else right beside it also where
    // a line crosses it.
    const double apart = lettersOf(painted).width() / 2 + NearMargin;
    if (asked == AskedPlace::ReadsAsOwn && point && at == painted && isFree(at) && nearerPoint(at, *point, apart)) {
        std::optional<QRectF> found = besidePoint(painted, *point, BesideGap, Crossed::Never);
        if (!found && asNearPoint(at, *point, apart)) {
            if (reach)
                found = besidePoint(painted, *point, *reach, Crossed::Never);
            if (!found)
                found = besidePoint(painted, *point, BesideGap, Crossed::Last);
        }
        const QRectF place = found.value_or(painted);
        take(place);
        return place.topLeft() - painted.topLeft();
    }
    // The shortest way, and the shortest to a place no line crosses; where
    // it was put, moved inside only, it stays whatever crosses it.
    std::optional<QRectF> best, clear;
    double shortest = 0, shortestClear = 0;
    for (const Way way : {Way::Up, Way::Down, Way::Left, Way::Right}) {
        const std::optional<double> limit = clear ? std::optional(shortestClear) : reach;
        const std::optional<QRectF> rest = pastTheWay(at, way, limit);
        if (!rest || (point && *rest != painted && nearerPoint(*rest, *point)))
            continue;
        const double length = QLineF(at.topLeft(), rest->topLeft()).length();
        if (!best || length < shortest) {
            best = rest;
            shortest = length;
        }
        if ((!clear || length < shortestClear) && (length == 0 || !crossed(*rest))) {
            clear = rest;
            shortestClear = length;
        }
        if (length == 0)
            break;
    }
    // Where every way leads onto a line: a place beside its point that no
    // line crosses, within reach, before the shortest way.
    if (best && !clear && point && reach)
        clear = besidePoint(painted, *point, *reach, Crossed::Never);
    if (clear)
        best = clear;
    if (!best)
        return std::nullopt;
    take(*best);
    return best->topLeft() - painted.topLeft();
}

std::optional<QPointF> TextPlacer::beside(const QRectF &painted, QPointF point, double reach)
{
    const std::optional<QRectF> found = besidePoint(painted, point, reach, Crossed::Last);
    if (!found)
        return std::nullopt;
    take(*found);
    return found->topLeft() - painted.topLeft();
}

std::optional<QPointF> TextPlacer::besideAnyway(const QRectF &painted, QPointF point, double reach)
{
    // Of the places where its letters stand clear of the texts laid (their
    // rims may meet), the one that reads most nearly as its own point's.
    const QPointF asked = painted.translated(inside(painted)).topLeft();
    std::optional<QRectF> best;
    double widest = 0, shortest = 0;
    eachPlaceBeside(painted, point, reach, Places::AtCorners, [&](const QRectF &rect, double) {
        if (!isFree(lettersOf(rect)))
            return true;
        // Whole pixels: a place further off gains a fraction of one.
        const double margin = std::floor(readingMargin(rect, point, reach));
        const double length = QLineF(asked, rect.topLeft()).length();
        if (!best || margin > widest + Slack || (margin > widest - Slack && length < shortest)) {
            best = rect;
            widest = margin;
            shortest = length;
        }
        return true;
    });
    if (!best)
        return std::nullopt;
    take(*best);
    return best->topLeft() - painted.topLeft();
}

template <class Visit>
void TextPlacer::eachPlaceBeside(const QRectF &painted, QPointF point, double reach, Places places,
                                 Visit visit) const
{
    const QPointF at = seen(point);
    const double w = painted.width(), h = painted.height();
    // Ring after ring round the point, half a text's height apart, the
    // letters first a gap off it: at its corners, above, below and beside.
    for (double gap = BesideGap; gap <= std::max(reach, BesideGap); gap += std::max(h / 2, 1.0)) {
        const double g = gap - m_rim;
        const QPointF corners[] = {
            {at.x() + g, at.y() + g},         {at.x() + g, at.y() - g - h},     {at.x() - g - w, at.y() + g},
            {at.x() - g - w, at.y() - g - h}, {at.x() - w / 2, at.y() - g - h}, {at.x() - w / 2, at.y() + g},
            {at.x() + g, at.y() - h / 2},     {at.x() - g - w, at.y() - h / 2},
        };
        for (const QPointF corner : corners) {
            QRectF rect(corner, painted.size());
            rect.translate(inside(rect));
            if (!visit(rect, gap))
                return;
        }
        // Then, right beside the point, the places between them along each
        // side: where the text stands against a text laid or clear of another
        // point.
        if (places == Places::AtCorners || gap > BesideGap)
            continue;
        const double left = at.x() - g - w, right = at.x() + g, top = at.y() - g - h, bottom = at.y() + g;
        for (const auto &[from, to, fixed, across] :
             {std::tuple(left, right, top, true), std::tuple(left, right, bottom, true),
              std::tuple(top, bottom, right, false), std::tuple(top, bottom, left, false)}) {
            const QRectF band = across ? QRectF(from, fixed, to - from + w, h) : QRectF(fixed, from, w, to - from + h);
            for (const double along : placesAlong(band, across, from, to, at)) {
                QRectF rect(across ? QPointF(along, fixed) : QPointF(fixed, along), painted.size());
                rect.translate(inside(rect));
                if (!visit(rect, gap))
                    return;
            }
        }
    }
}

std::vector<double> TextPlacer::placesAlong(const QRectF &band, bool across, double from, double to, QPointF own) const
{
    // A text of the band's height (across) or width slides along it from
    // `from` to `to`. Where it would run into a text laid, its rim or only
    // its letters: the stretches of its place that each text laid in the
    // band blocks, merged.
    const double size = across ? band.width() - (to - from) : band.height() - (to - from);
    using Stretches = std::vector<std::pair<double, double>>;
    Stretches byRim, byLetters;
    for (const int index : inTheWay(band)) {
        const QRectF &laid = m_taken[size_t(index)];
        const double low = (across ? laid.left() : laid.top()) - size, high = across ? laid.right() : laid.bottom();
        byRim.emplace_back(low, high);
        byLetters.emplace_back(low + m_rim, high - m_rim);
    }
    const auto merge = [](Stretches &stretches) {
        std::sort(stretches.begin(), stretches.end());
        Stretches merged;
        for (const auto &stretch : stretches)
            if (!merged.empty() && stretch.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, stretch.second);
            else
                merged.push_back(stretch);
        stretches = std::move(merged);
    };
    merge(byRim);
    merge(byLetters);
    // A place is taken where the letters stand clear; their rims may meet
    // (a letters' stretch lies within its rim's).
    const auto lettersMeet = [&byLetters](double place) {
        return std::any_of(byLetters.begin(), byLetters.end(), [place](const auto &stretch) {
            return place > stretch.first + Slack && place < stretch.second - Slack;
        });
    };
    std::vector<double> places;
    const auto add = [&](double place) {
        if (place > from + Slack && place < to - Slack && !lettersMeet(place))
            places.push_back(place);
    };
    // Against the texts laid: at each end of what they block.
    for (const Stretches *stretches : {&byRim, &byLetters})
        for (const auto &[low, high] : *stretches) {
            add(low);
            add(high);
        }
    // Letters that end at another point may read as its value: they end at
    // it or clearly short of it, as the reading tells.
    const QRectF nearBand = band.adjusted(-NearMargin, -NearMargin, NearMargin, NearMargin);
    eachOtherPoint(band, own, NearMargin, [&](QPointF other) {
        if (nearBand.contains(other)) {
            const double at = across ? other.x() : other.y();
            for (const double clear : {0.0, NearMargin}) {
                add(at - m_rim + clear);
                add(at - size + m_rim - clear);
            }
        }
        return true;
    });
    return places;
}

std::optional<QRectF> TextPlacer::besidePoint(const QRectF &painted, QPointF point, double reach,
                                              Crossed lines) const
{
    // The nearest ring that holds such a place, no line crossing it, else
    // (where crossed places may serve) the nearest that holds one at all; of
    // its places, one that leaves the point itself clear (a place at the
    // surface's edge, moved inside, may cover it), then the one that reads
    // most clearly as its own point's (in whole pixels, up to the margin
    // that tells), then with its rim clear of the texts laid rather than its
    // letters only (the rims meeting), then the one nearest to where the
    // text was put.
    const QPointF asked = painted.translated(inside(painted)).topLeft();
    const QPointF at = seen(point);
    using Rank = std::tuple<bool, double, bool, double>;
    struct Best
    {
        std::optional<QRectF> place;
        double ring = 0;
        Rank rank;
        void offer(const QRectF &rect, double gap, const Rank &rank)
        {
            if (!place || (gap == ring && rank < this->rank)) {
                place = rect;
                ring = gap;
                this->rank = rank;
            }
        }
    } clear, any;
    eachPlaceBeside(painted, point, reach, Places::AlongSides, [&](const QRectF &rect, double gap) {
        if (clear.place && gap > clear.ring)
            return false;
        const bool rimsApart = isFree(rect);
        if ((!rimsApart && !isFree(lettersOf(rect))) || nearerPoint(rect, point))
            return true;
        const Rank rank(lettersOf(rect).contains(at), -std::floor(readingMargin(rect, point, NearMargin)),
                        !rimsApart, QLineF(asked, rect.topLeft()).length());
        if (!crossed(rect))
            clear.offer(rect, gap, rank);
        if (lines == Crossed::Last)
            any.offer(rect, gap, rank);
        return true;
    });
    return clear.place ? clear.place : any.place;
}
