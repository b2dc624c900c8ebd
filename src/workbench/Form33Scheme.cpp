// The workbench's scheme files: its whole filter setting saved and loaded.
#include "workbench/Form33.h"

#include "history/AppState.h"
#include "platform/ButtonState.h"
#include "workbench/ConditionPages.h"
#include "workbench/FileCommands.h"
#include "workbench/ReportTexts.h"
#include "workbench/SchemeFile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

ControlValues Form33::schemeSetting() const
{
    ControlValues setting = m_pages->values();
    setting.setChecked(SchemeFile::bankerOption(), m_bankerOption->isChecked());
    setting.setText(SchemeFile::bankerList(), m_bankers->text());
    setting.setText(SchemeFile::poolTab(), QString::number(m_poolTabs->currentIndex()));
    for (int n = 1; n < m_front.size(); ++n)
        setting.setChecked(SchemeFile::frontBox(n), m_front[n]->isChecked());
    for (int n = 1; n < m_back.size(); ++n)
        setting.setChecked(SchemeFile::backBox(n), m_back[n]->isChecked());
    for (int i = 0; i < m_positionLists.size(); ++i)
        setting.setText(SchemeFile::positionList(i), m_positionLists[i]->text());
    return setting;
}

void Form33::applySchemeSetting(const ControlValues &setting)
{
    const auto &values = setting.values();
    if (values.contains(SchemeFile::bankerOption()) && setting.checked(SchemeFile::bankerOption()))
        setCheckedByCode(m_bankerOption, true);
    if (values.contains(SchemeFile::bankerList()))
        m_bankers->setText(setting.text(SchemeFile::bankerList()));
    if (values.contains(SchemeFile::poolTab()))
        m_poolTabs->setCurrentIndex(setting.text(SchemeFile::poolTab()) == u"1" ? 1 : 0);
    for (int n = 1; n < m_front.size(); ++n)
        if (values.contains(SchemeFile::frontBox(n)))
            setFront(n, setting.checked(SchemeFile::frontBox(n)));
    for (int n = 1; n < m_back.size(); ++n)
        if (values.contains(SchemeFile::backBox(n)))
            setBack(n, setting.checked(SchemeFile::backBox(n)));
    for (int i = 0; i < m_positionLists.size(); ++i)
        if (values.contains(SchemeFile::positionList(i)))
            m_positionLists[i]->setText(setting.text(SchemeFile::positionList(i)));
    m_pages->apply(setting);
}

void Form33::saveScheme()
{
    // The issue after the newest one: after a year's last draw no draw has it.
    const QString name = ReportTexts::nextIssue(appState()) + QStringLiteral(".flt");
    FileCommands::saveText(this, {QStringLiteral("保存方案"), QStringLiteral("投注方案文件(*.flt)|*.flt"), name},
                           SchemeFile::text(schemeSetting()));
}

void Form33::importScheme()
{
    const std::optional<QStringList> lines = FileCommands::openLines(
        this, {QStringLiteral("Quenvar缩号方案导入"), QStringLiteral("All Files|*.flt"), {}});
    if (!lines)
        return;
    ControlValues setting = schemeSetting();
    SchemeFile::read(*lines, setting);
    applySchemeSetting(setting);
}
