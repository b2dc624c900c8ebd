/*
 * Edits one condition list box in a dialog made of number tiles, either count lists or a
 * together/apart choice, and a list of items. edit loads the tiles and the list from a box, and
 * the command buttons build items from the chosen tiles through ConditionList. 确定 writes the list
 * text back to the box given by the latest edit. The item kind in the Setup decides the tiles
 * (tail digits from 0, front numbers from 1), the settings row, and whether picking an item shows
 * it on the tiles.
 */
#include "workbench/ConditionListDialog.h"

#include "common/NumberAttributes.h"
#include "platform/DropDownList.h"
#include "platform/TextBox.h"
#include "platform/WindowPlacement.h"
#include "workbench/ConditionList.h"
#include "workbench/FileCommands.h"
#include "workbench/NumberGrid.h"
#include "workbench/NumberTile.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

ConditionListDialog::ConditionListDialog(const Setup &setup, QWidget *parent)
    : QWidget(parent), m_setup(setup), m_firstTile(setup.kind == ItemKind::TailGroup ? 0 : 1)
{
    setWindowTitle(setup.title);
    removeCloseBox(this);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    buildTiles(top);
    auto *commands = new QVBoxLayout;
    commands->addStretch(1);
    command(commands, QStringLiteral("添加"), QStringLiteral("添加=>"), &ConditionListDialog::add);
    // The 替换 button is kept so it can be switched on later. It starts disabled and only add or
    // loadList enables it.
    m_replace = command(commands, QStringLiteral("替换"), QStringLiteral("替换>="), &ConditionListDialog::replace);
    command(commands, QStringLiteral("删除"), QStringLiteral("删除<="), &ConditionListDialog::remove);
    command(commands, QStringLiteral("全删"), QStringLiteral("全删<<"), &ConditionListDialog::removeAll);
    commands->addStretch(1);
    top->addLayout(commands);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setMinimumWidth(200);
    top->addWidget(m_list, 1);
    layout->addLayout(top);

    buildSettings(layout);
    m_extraRow = new QHBoxLayout;
    layout->addLayout(m_extraRow);

    // Every kind except the group list gets a [说明] heading above its explanation.
    if (setup.kind != ItemKind::Group)
        layout->addWidget(new QLabel(QStringLiteral("[说明]")));
    auto *explanation = new QLabel(setup.explanation);
    explanation->setObjectName(QStringLiteral("Label5"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *buttons = new QHBoxLayout;
    command(buttons, QStringLiteral("保存条件"), QStringLiteral("保存条件"), &ConditionListDialog::saveList);
    command(buttons, QStringLiteral("调出条件"), QStringLiteral("调出条件"), &ConditionListDialog::loadList);
    buttons->addStretch(1);
    command(buttons, QStringLiteral("确定"), QStringLiteral("确定"), &ConditionListDialog::confirm);
    // Cancel closes without touching the box; only confirm copies the list back.
    connect(addButton(buttons, QStringLiteral("取消"), setup.cancelCaption), &QPushButton::clicked, this,
            &QWidget::close);
    layout->addLayout(buttons);

    m_replace->setEnabled(false);
    // Relation items are never shown on the tiles, and their dialog has no count lists for
    // showItem to fill.
    if (setup.kind != ItemKind::Relation) {
        // Showing an item: a click on it, or moving to it with the keys.
        connect(m_list, &QListWidget::currentRowChanged, this, &ConditionListDialog::showItem);
        // itemClicked is needed as well, because clicking the row that is already current changes
        // no row but should still show the item again after the tiles were changed.
        connect(m_list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem *item) { showItem(m_list->row(item)); });
    }
    adjustSize();
}

QPushButton *ConditionListDialog::command(QBoxLayout *row, const QString &name, const QString &caption,
                                          void (ConditionListDialog::*handler)())
{
    QPushButton *button = addButton(row, name, caption);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void ConditionListDialog::buildTiles(QBoxLayout *layout)
{
    auto *column = new QVBoxLayout;
    column->addWidget(new QLabel(m_setup.tileSection));
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // Tail lists offer single-digit texts, and the others offer two-digit texts such as "01".
    // builtItem copies these texts into the item.
    const bool tails = m_setup.kind == ItemKind::TailGroup;
    m_tiles = numberGrid<NumberTile>(
        grid, m_firstTile, tails ? 9 : NumberAttributes::FrontHighest, tails ? 5 : 7,
        [](int n) { return QStringLiteral("Label1_%1").arg(n); },
        [tails](int n) { return tails ? QString::number(n) : twoDigitNumber(n); });
    column->addLayout(grid);
    auto *row = new QHBoxLayout;
    command(row, QStringLiteral("号码全选"), QStringLiteral("号码全选"), &ConditionListDialog::chooseAll);
    command(row, QStringLiteral("号码全清"), QStringLiteral("号码全清"), &ConditionListDialog::clearAll);
    column->addLayout(row);
    column->addStretch(1);
    layout->addLayout(column);
}

void ConditionListDialog::buildSettings(QBoxLayout *layout)
{
    layout->addWidget(new QLabel(QStringLiteral("[条件设置]")));
    auto *row = new QHBoxLayout;
    if (m_setup.kind == ItemKind::Relation) {
        m_together = new QRadioButton(QStringLiteral("相生"));
        m_together->setObjectName(QStringLiteral("Option1_0"));
        auto *apart = new QRadioButton(QStringLiteral("相克"));
        apart->setObjectName(QStringLiteral("Option1_1"));
        auto *group = new QButtonGroup(this);
        group->addButton(m_together);
        group->addButton(apart);
        m_together->setChecked(true);
        row->addWidget(m_together);
        row->addWidget(apart);
    } else {
        // Each count list offers 0..5 but is typeable, so other text can be typed and goes into
        // the item as it stands.
        const auto countList = [&](const QString &name, const QString &design) {
            auto *list = new DropDownList;
            list->setObjectName(name);
            makeTypeable(*list);
            for (int n = 0; n <= 5; ++n)
                list->addItem(QString::number(n));
            list->showText(design);
            row->addWidget(list);
            return list;
        };
        m_lower = countList(QStringLiteral("Combo1"), m_setup.lowerCount);
        row->addWidget(new QLabel(QStringLiteral("≤号码个数≤")));
        m_upper = countList(QStringLiteral("Combo2"), m_setup.upperCount);
    }
    row->addStretch(1);
    layout->addLayout(row);
}

NumberTile *ConditionListDialog::tile(int n) const
{
    // A number outside the grid gives nullptr, so choose skips numbers the grid does not show.
    const int index = n - m_firstTile;
    return index >= 0 && index < m_tiles.size() ? m_tiles[index] : nullptr;
}

void ConditionListDialog::edit(const std::array<bool, 36> &frontPool, QLineEdit *box)
{
    // Each call resets the dialog for one box: no tile is chosen, and the list is reloaded from
    // the box text. A null box leaves the list empty, and confirm then writes nothing.
    m_box = box;
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int n = i + m_firstTile;
        // Tail tiles are always enabled. Front number n is enabled only when frontPool[n] is set,
        // so a number 36 or above stays disabled.
        m_tiles[i]->setEnabled(m_setup.kind == ItemKind::TailGroup || (n < int(frontPool.size()) && frontPool[size_t(n)]));
        m_tiles[i]->setChosen(false);
    }
    m_list->clear();
    if (box)
        m_list->addItems(ConditionList::items(box->text()));
    m_replace->setEnabled(false);
}

QStringList ConditionListDialog::items() const
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts << m_list->item(row)->text();
    return texts;
}

QList<int> ConditionListDialog::chosen() const
{
    QList<int> numbers;
    for (int i = 0; i < m_tiles.size(); ++i)
        if (m_tiles[i]->isChosen())
            numbers << i + m_firstTile;
    return numbers;
}

// Chooses the enabled tiles of `numbers` after clearing every tile.
void ConditionListDialog::choose(const QList<int> &numbers)
{
    clearAll();
    for (int n : numbers)
        if (NumberTile *t = tile(n); t && t->isEnabled())
            t->setChosen(true);
}

QString ConditionListDialog::builtItem() const
{
    QStringList texts;
    // Tiles are read in grid order, so an item's numbers come out in ascending order whatever
    // order they were chosen in.
    for (int n : chosen())
        texts << tile(n)->text();
    if (m_setup.kind == ItemKind::Relation)
        return ConditionList::relationItem(m_together->isChecked(), texts);
    return ConditionList::groupItem(texts, m_lower->currentText(), m_upper->currentText());
}

void ConditionListDialog::add()
{
    m_list->addItem(builtItem());
    // Only the group list enables 替换, and replace() also returns at once for the other kinds.
    if (m_setup.kind == ItemKind::Group)
        m_replace->setEnabled(true);
}

void ConditionListDialog::replace()
{
    if (m_setup.kind != ItemKind::Group)
        return;
    // Only an item that is both current and selected is rewritten. After remove, no item is.
    if (QListWidgetItem *item = m_list->currentItem(); item && item->isSelected())
        item->setText(builtItem());
}

void ConditionListDialog::remove()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item || !item->isSelected())
        return;
    // Removing shows no other item, and none is chosen afterwards: a second
    // 删除 removes nothing more.
    const QSignalBlocker blocker(m_list);
    // The blocker keeps currentRowChanged from calling showItem while the row is taken out and
    // reset.
    delete m_list->takeItem(m_list->row(item));
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
}

void ConditionListDialog::removeAll()
{
    // Clearing the list leaves the tiles and the 替换 state as they were.
    m_list->clear();
}

void ConditionListDialog::chooseAll()
{
    // Disabled tiles, which are the numbers outside the front pool, stay unchosen.
    for (NumberTile *t : std::as_const(m_tiles))
        if (t->isEnabled())
            t->setChosen(true);
}

void ConditionListDialog::clearAll()
{
    for (NumberTile *t : std::as_const(m_tiles))
        t->setChosen(false);
}

void ConditionListDialog::showItem(int row)
{
    // currentRowChanged passes -1 when the list becomes empty or loses its current row, and that
    // shows nothing.
    if (row < 0 || row >= m_list->count())
        return;
    const ConditionList::ShownGroup shown = ConditionList::shownGroup(m_list->item(row)->text());
    // Numbers whose tiles are disabled are dropped. Counts are set only where the item has them,
    // so an item "01 02" with no ":" keeps the counts shown before.
    choose(shown.numbers);
    if (shown.lower)
        m_lower->showText(*shown.lower);
    if (shown.upper)
        m_upper->showText(*shown.upper);
}

void ConditionListDialog::saveList()
{
    // Saves the items in the same list text form that loadList reads back from the first line.
    FileCommands::saveText(this, m_setup.save, ConditionList::listText(items()));
}

void ConditionListDialog::loadList()
{
    const std::optional<QStringList> lines = FileCommands::openLines(this, m_setup.load);
    if (!lines)
        return;
    // Only the first line counts; an empty one leaves the list as it was.
    if (!lines->isEmpty() && !lines->first().isEmpty()) {
        m_list->clear();
        m_list->addItems(ConditionList::items(lines->first()));
    }
    // 替换 is enabled after any completed open, even one that loaded nothing. For the tail group
    // list, replace() still does nothing.
    if (m_setup.kind != ItemKind::Relation)
        m_replace->setEnabled(true);
}

void ConditionListDialog::confirm()
{
    // Without a box from edit, confirm only closes the dialog.
    if (m_box)
        m_box->setText(ConditionList::listText(items()));
    close();
}
