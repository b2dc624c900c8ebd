#pragma once

#include "platform/ChartLabels.h"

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
};

// The texts of a picture that show at least in part.
QList<PictureText> pictureTexts(const PictureBox &picture);

// A text a user cannot read whole or reads wrongly: it runs past the
// picture's edge (or the part of the picture its parents show), past the
// fixed box of its label, or into another text; it shows twice at one
// place; it is a scale label, note or axis label moved from its place
// though it was not cut there; it is a value moved to where another value's
// point lies nearer to it than its own; or it is an axis label that runs
// together with the next of its line, less than a blank apart.
struct TextCut
{
    QString line; // what is cut and where, for a person
    QString kind; // the same for every element of the sets involved: the picture, the sources, the fault
};

// The cut texts of a picture.
QList<TextCut> cutPictureTexts(const PictureBox &picture);

// The same over every shown picture box of a window.
QList<TextCut> cutPictureTexts(const QWidget &window);
