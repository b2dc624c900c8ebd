/*
 * Configures a ConditionListDialog for front-number groups: item kind Group, captions, help text,
 * two preset values, a 关闭 button, and save and import dialogs for .fzl files.
 */
#include "workbench/fzgl.h"

fzgl::fzgl(QWidget *parent)
    : ConditionListDialog(
          {QStringLiteral("分组过滤"),
           ItemKind::Group,
           QStringLiteral("[号码选择]"),
           QStringLiteral("[说明] 01 02 03 04:1-2 表示在号码01 02 03 04 中会出现1-2个号码"),
           QStringLiteral("1"),
           QStringLiteral("4"),
           QStringLiteral("关闭"),
           {QStringLiteral("分组过滤条件保存"), QStringLiteral("分组过滤条件(*.fzl)|*.fzl"),
            QStringLiteral("分组过滤条件.fzl")},
           {QStringLiteral("分组过滤条件导入"), QStringLiteral("All Files|*.fzl"), {}}},
          parent)
{
    // Gives the dialog its class name as its object name.
    setObjectName(QStringLiteral("fzgl"));
}
