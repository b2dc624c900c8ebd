/*
 * Copies a label look onto a label set, so that labels the set makes later take it. It also
 * restyles the labels the set already holds.
 */
#include "windowkit/LabelLook.h"

#include "platform/PictureBox.h"

void applyLook(LabelSet &set, const LabelLook &look)
{
    set.font = look.font;
    set.color = look.color;
    set.bordered = look.bordered;
    set.back = look.back;
    set.opaque = look.opaque;
    set.boxTwips = look.boxTwips;
    set.kind = look.kind;
    // The existing labels get every field but kind, which is held only on the set.
    for (const int index : set.elements().keys()) {
        ChartLabel *label = set.at(index);
        label->font = look.font;
        label->color = look.color;
        label->bordered = look.bordered;
        label->back = look.back;
        label->opaque = look.opaque;
        label->boxTwips = look.boxTwips;
    }
}
