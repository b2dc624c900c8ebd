/*
 * Configures a ConditionListDialog for tail groups and adds a row of extra controls: five preset
 * radio buttons that each pass a list of tails to choose(), a label listing the last draw's tails,
 * and a 走势 button that shows window Form24 through the registry. lastTails() reads the newest draw
 * of the analysed range from the shared application state.
 */
#include "workbench/wsgl.h"

#include "common/NumberAttributes.h"
#include "history/AppState.h"
#include "platform/WindowRegistry.h"
#include "workbench/NumberGrid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

wsgl::wsgl(QWidget *parent)
    : ConditionListDialog(
          {QStringLiteral("尾数过滤"),
           ItemKind::TailGroup,
           QStringLiteral("尾数选择]"),
           QStringLiteral("尾数过滤是为了在给定尾数例如03789 只出现n个尾数例如1-2个尾数而设计的。"
                          "使用时首先在尾数选择中选择所需尾数然后在条件设置中选择出现的个数再按‘添加’按钮完成设置，"
                          "最后按确定按钮加入过滤条件中"),
           QStringLiteral("0"),
           QStringLiteral("1"),
           QStringLiteral("取消"),
           {QStringLiteral("尾数过滤条件保存"), QStringLiteral("尾数过滤条件(*.fsk)|*.fsk"),
            QStringLiteral("尾数过滤条件.fsk")},
           {QStringLiteral("尾数过滤条件导入"), QStringLiteral("All Files|*.fsk"), {}}},
          parent)
{
    setObjectName(QStringLiteral("wsgl"));

    // This is read once and used by both the 重尾 preset and the label, so they agree; a later
    // change of range does not update them.
    const QList<int> last = lastTails();
    const struct
    {
        const char16_t *caption;
        QList<int> tails;
    } presets[] = {{u"重尾", last},
                   {u"小尾", {0, 1, 2, 3, 4}},
                   {u"大尾", {5, 6, 7, 8, 9}},
                   {u"奇尾", {1, 3, 5, 7, 9}},
                   {u"偶尾", {0, 2, 4, 6, 8}}};
    QBoxLayout *row = extraRow();
    for (int k = 0; k < 5; ++k) {
        auto *preset = new QRadioButton(QString::fromUtf16(presets[k].caption));
        preset->setObjectName(QStringLiteral("Option1_%1").arg(k));
        // The list is copied out so that the lambda holds its own copy; presets is a local array
        // that is gone once the constructor returns.
        const QList<int> tails = presets[k].tails;
        connect(preset, &QRadioButton::clicked, this, [this, tails] { choose(tails); });
        row->addWidget(preset);
    }

    QStringList texts;
    for (int tail : last)
        texts << QString::number(tail);
    auto *label = new QLabel(QStringLiteral("上期尾数：") + texts.join(u' '));
    label->setObjectName(QStringLiteral("Label7"));
    row->addWidget(label);
    row->addStretch(1);
    connect(addButton(row, QStringLiteral("走势"), QStringLiteral("走势")), &QPushButton::clicked, this,
            [] { WindowRegistry::instance().show(QStringLiteral("Form24")); });
    adjustSize();
}

QList<int> wsgl::lastTails()
{
    const AppState &app = appState();
    QList<int> tails;
    // RangeLast is a 1-based row. Zero, or a row past the table's last row, means there is no
    // newest draw, so the list is empty and the 重尾 preset passes an empty list.
    if (app.RangeLast < 1 || app.RangeLast > app.DrawTable.lastRow())
        return tails;
    for (int n : app.DrawTable.draw(app.RangeLast).front)
        tails << NumberAttributes::tail(n);
    return tails;
}
