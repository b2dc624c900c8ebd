#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <vector>

// Keeps the controls of a window in proportion to it: each control placed
// through the resizer has its designed rectangle, and whenever the container
// changes size every such control moves and resizes by the factors the
// container grew or shrank by against its designed size.
class ControlResizer : public QObject
{
public:
    // The container's designed size in twips.
    ControlResizer(QWidget *container, double widthTwips, double heightTwips);

    // Places a control at its designed rectangle (twips from its parent's
    // top-left corner, the parent being the container or a control placed
    // before) and keeps it in proportion from now on.
    void place(QWidget *control, double left, double top, double width, double height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QWidget *m_container;
    QSizeF m_design;
    bool m_resized = false; // the container has had its size
    struct Kept
    {
        QPointer<QWidget> control;
        QRectF design; // pixels at the designed size
    };
    std::vector<Kept> m_controls;
};
