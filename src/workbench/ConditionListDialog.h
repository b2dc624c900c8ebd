#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QWidget>
#include <array>

class NumberTile;
class QBoxLayout;
class DropDownList;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The frame shared by the workbench's condition-list dialogs: number or
// tail tiles, the item list List1 with its commands, the list files, and
// 确定 writing the list into the workbench's box. Each dialog configures it.
class ConditionListDialog : public QWidget
{
    Q_OBJECT
public:
    // Reads the workbench's box into the list; tiles of numbers outside the
    // front pool are disabled (tail tiles are always enabled). 确定 writes
    // the list back into the box.
    void edit(const std::array<bool, 36> &frontPool, QLineEdit *box);

    QStringList items() const;
    // The tiles' numbers (or tail digits) that are chosen, ascending.
    QList<int> chosen() const;

protected:
    enum class ItemKind { Group, TailGroup, Relation };
    struct Setup
    {
        QString title;
        ItemKind kind;
        QString tileSection;   // "[号码选择]"
        QString explanation;   // Label5
        QString lowerCount;    // Combo1's text at start (group kinds)
        QString upperCount;    // Combo2's
        QString cancelCaption; // 取消
        Dialogs::FileRequest save;
        Dialogs::FileRequest load;
    };
    ConditionListDialog(const Setup &setup, QWidget *parent);

    void choose(const QList<int> &numbers);
    // The row of the dialog's further controls, under the condition settings.
    QBoxLayout *extraRow() const { return m_extraRow; }

private:
    void buildTiles(QBoxLayout *layout);
    void buildSettings(QBoxLayout *layout);
    QPushButton *command(QBoxLayout *row, const QString &name, const QString &caption, void (ConditionListDialog::*handler)());
    NumberTile *tile(int n) const;

    QString builtItem() const;
    void add();
    void replace();
    void remove();
    void removeAll();
    void chooseAll();
    void clearAll();
    void showItem(int row);
    void saveList();
    void loadList();
    void confirm();

    Setup m_setup;
    int m_firstTile;
    QList<NumberTile *> m_tiles; // tile of number n at n - m_firstTile
    QListWidget *m_list = nullptr;
    DropDownList *m_lower = nullptr;
    DropDownList *m_upper = nullptr;
    QRadioButton *m_together = nullptr;
    QPushButton *m_replace = nullptr;
    QBoxLayout *m_extraRow = nullptr;
    QPointer<QLineEdit> m_box;
};
