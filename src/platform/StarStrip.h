#pragma once

#include <QWidget>
#include <vector>

// A row of star images of which the first n are shown, the rest hidden: a
// rating shown as stars. Each star is a child named prefix_index (index
// from 1), sizeTwips square, pitchTwips apart from the strip's left edge.
class StarStrip : public QWidget
{
    Q_OBJECT
public:
    StarStrip(int stars, const QString &namePrefix, QWidget *parent = nullptr, int sizeTwips = 300,
              int pitchTwips = 360);

    // Shows stars 1 .. min(count, stars); 0 or less shows none.
    void showStars(int count);
    int shownStars() const;
    int stars() const { return int(m_stars.size()); }
    QWidget *star(int index) const;

private:
    std::vector<QWidget *> m_stars;
};
