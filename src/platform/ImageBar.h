#pragma once

#include <QColor>
#include <QWidget>

// A bar that hangs from a fixed top inside its frame, its height a number of
// twips per percent of the value it shows; the frame cuts off what reaches
// below its edge (a rate of 200 % at 20 twips per percent is 4000 twips
// high, more than most frames hold).
class ImageBar : public QWidget
{
    Q_OBJECT
public:
    // The frame is the bar's parent.
    explicit ImageBar(QWidget *frame, double twipsPerPercent = 20);

    // The design place: left, top and width stay; the height is the design
    // height until the first percentage is set.
    void place(int leftTwips, int topTwips, int widthTwips, int heightTwips);

    // Sets the height from a percentage; a negative one or no number gives
    // no height.
    void setPercent(double percent);
    double percent() const { return m_percent; }
    int heightTwips() const { return m_heightTwips; }

    // The part of the bar inside its frame, in the frame's coordinates.
    QRect shownRect() const;

    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_twipsPerPercent;
    double m_percent = 0;
    int m_heightTwips = 0;
    QColor m_color{0, 0, 255};
};
