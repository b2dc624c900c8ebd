#pragma once

#include "platform/ChartLabels.h"
#include "platform/ChartScene.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class PictureBox;
class QWidget;

// A text a picture box shows (a shown label or a text written into its
// drawing) and where its letters stand, in the picture's pixels, measured in
// the font it is painted in.
struct PictureText
{
    QString source; // a label set's name, or "text 'role'" for a written text
    QString name;   // "Label7(0)", or the source of a written text
    QString text;
    QRectF ink;    // the letters' ink
    QRectF covers; // what the text paints over: its ink, or its box where it fills one
    QRectF clip;   // a label's fixed box, outside which nothing shows; empty: none
    TextKind kind = TextKind::Value;
    QPointF moved;   // how far the placement moved it from where the chart put it
    QPointF point;   // a value's point
    double blank = 0; // the width of a blank in its font
    // The written text or the label it is.
    const DrawItem *item = nullptr;
    const ChartLabel *label = nullptr;
};

// How far a point lies from a rectangle (0 inside it).
double distanceFrom(QPointF point, const QRectF &rect);

// The texts of a picture that show at least in part.
QList<PictureText> pictureTexts(const PictureBox &picture);
// The texts a picture's chart writes or shows, each where the chart puts it
// (not moved), that would show at least in part there or are values of
// points on the picture, whether or not the placement shows them: the
// written texts in their order, then the labels set by set.
QList<PictureText> askedPictureTexts(const PictureBox &picture);

// The solid lines of a picture's chart (in pixels) whose stroke reaches more
// than half a pixel into a rectangle of the picture; a dotted or dashed line
// is a guide that values stand on.
QList<QLineF> linesInto(const PictureBox &picture, const QRectF &rect);

// A text a user cannot read whole, reads wrongly or misses: it runs past
// the picture's edge (or the part of the picture its parents show), past
// the fixed box of its label, or into another text; it shows twice at one
// place; it is a scale label or note moved from its place though the edge
// did not cut it there, or an axis label moved further than half its height
// off a fixed text; it is a value that stands (where the chart put it or
// where it was moved) where another value's point lies as near to it as its
// own (to its letters, or the box it fills); it is a value moved (further
// than into the picture) onto one of the chart's solid lines where a place
// right beside its point stood clear of them, of the other texts and of the
// other points; it is a value under or among a line of axis labels along the
// x axis, where it reads as one more label of the axis; it is an axis label
// that runs together with the next of its line, less than half a blank
// apart. Or a text the chart asks for does not show:
// a value (also one put wholly past the picture's edge for a point on it); a
// label of a line of scale or axis labels that would stand apart from those
// shown; the newest (last) label of a line of axis labels, the current
// draw's.
struct TextCut
{
    QString line; // what is cut and where, for a person
    QString kind; // the same for every element of the sets involved: the picture, the sources, the fault
};

// The cut texts of a picture.
QList<TextCut> cutPictureTexts(const PictureBox &picture);

// The same over every shown picture box of a window.
QList<TextCut> cutPictureTexts(const QWidget &window);
