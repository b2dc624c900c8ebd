#pragma once

#include <QList>
#include <QRect>

// Lays out the screens of the headless platform, each a rectangle of the
// desktop, the first the primary one; called before the application object
// exists. Without it a headless test has one screen of 800 x 600. A test run
// on a real display keeps that display's screens.
void useOffscreenScreens(const QList<QRect> &screens);
