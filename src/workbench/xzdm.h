#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class NumberTile;
class QLineEdit;

// The banker dialog: chooses the banker numbers of the workbench's box Text19.
class xzdm : public QWidget
{
    Q_OBJECT
public:
    explicit xzdm(QWidget *parent = nullptr);

    // Tiles of the numbers in the front pool are enabled; the numbers of the
    // box are chosen, in the pool or not; 确定 writes them back into it.
    void choose(const std::array<bool, 36> &frontPool, QLineEdit *bankers);

private:
    void confirm();

    QPointer<QLineEdit> m_bankers;
    QList<NumberTile *> m_tiles; // number n at n - 1
};
