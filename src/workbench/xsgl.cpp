/*
 * Configures a ConditionListDialog for together (S) and apart (K) groups of front numbers: item
 * kind Relation, no preset values, a 取消 button, and save and import dialogs for .fsk files.
 */
#include "workbench/xsgl.h"

xsgl::xsgl(QWidget *parent)
    : ConditionListDialog(
          {QStringLiteral("相生相克过滤"),
           ItemKind::Relation,
           QStringLiteral("[号码选择]"),
           QStringLiteral("相生号码为该组合一定会出现例如 S|01 02;表示号码01和02同时出现在同一注号码中，"
                          "相克号码为该组合一定不会出现。例如 K|02 03;表示号码02 03不会出现在同一注号码中"),
           {},
           {},
           QStringLiteral("取消"),
           {QStringLiteral("相生相克过滤条件保存"), QStringLiteral("相生相克过滤条件(*.fsk)|*.fsk"),
            QStringLiteral("相生相克过滤条件.fsk")},
           {QStringLiteral("相生相克过滤条件导入"), QStringLiteral("All Files|*.fsk"), {}}},
          parent)
{
    setObjectName(QStringLiteral("xsgl"));
}
