#pragma once

#include <QLabel>

// A number tile of the workbench's dialogs: a label that a click toggles
// between chosen (magenta background) and not chosen (the button face). A
// disabled tile is greyed and ignores clicks, but keeps its chosen state.
class NumberTile : public QLabel
{
    Q_OBJECT
public:
    explicit NumberTile(const QString &text, QWidget *parent = nullptr);

    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_chosen = false;
};
