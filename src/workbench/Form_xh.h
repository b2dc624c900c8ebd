#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;

// The number-pick dialog: fills one positional list of the workbench.
class Form_xh : public QWidget
{
    Q_OBJECT
public:
    // Position 5 is the back numbers.
    static constexpr int BackPosition = 5;

    explicit Form_xh(QWidget *parent = nullptr);

    // Shows the numbers of `list`, the list of position `position` (0..4
    // the front positions), and writes the picks back into it on 确定.
    void pick(int position, QLineEdit *list);
    int pickPosition() const { return m_position; }

private:
    void propose();
    void confirm();
    void tick(const QList<int> &numbers);

    int m_position = 0;
    QPointer<QLineEdit> m_list;
    QList<QCheckBox *> m_boxes; // number n at n - 1
};
