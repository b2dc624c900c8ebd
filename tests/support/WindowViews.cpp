/*
 * Lists the catalogue's windows less a fixed set of names, and walks a shown window through every
 * view it offers, calling a visitor on each. visitEveryView collects the tab strips once, before
 * any tab is chosen, but collects the option buttons afresh on each view, since a tab may show
 * other options. QPointer guards are used throughout because a click, a tab choice or the visitor
 * itself can delete the window or any of its controls.
 */
#include "support/WindowViews.h"

#include "platform/WindowRegistry.h"

#include <QPointer>
#include <QRadioButton>
#include <QTabBar>

QStringList analysisAndProbeWindows()
{
    // Any registered name not in this list is returned, in the order the registry gives its names.
    static const QStringList others{"Form1", "Form19", "frmAbout", "Form33", "Form_xh", "xzdm",
                                    "Form_zjcx", "frmDocPreview", "fzgl", "wsgl", "xsgl"};
    QStringList windows;
    for (const QString &name : WindowRegistry::instance().registeredNames())
        if (!others.contains(name))
            windows << name;
    return windows;
}

void visitEveryView(QWidget &window, const std::function<void()> &visit)
{
    // Becomes null if a click or a visit deletes the window; each loop checks it so nothing is
    // done to a destroyed window.
    const QPointer<QWidget> guard(&window);
    // Visits the view as it stands, then clicks each option button found at that moment and visits
    // again after each one. The buttons are held as QPointers because a click may delete or create
    // children.
    const auto eachOption = [&] {
        QList<QPointer<QRadioButton>> options;
        for (QRadioButton *option : window.findChildren<QRadioButton *>())
            options << option;
        visit();
        for (const QPointer<QRadioButton> &option : options) {
            if (!guard)
                return;
            // Skips options that are deleted, hidden (for example on another tab's page),
            // disabled, or belong to another top-level window such as a dialog parented to this
            // one.
            if (!option || !option->isVisible() || !option->isEnabled() || option->window() != &window)
                continue;
            option->click();
            visit();
        }
    };
    QList<QPointer<QTabBar>> strips;
    for (QTabBar *strip : window.findChildren<QTabBar *>())
        if (strip->window() == &window)
            strips << strip;
    eachOption();
    for (const QPointer<QTabBar> &strip : strips)
        for (int tab = 0; guard && strip && tab < strip->count(); ++tab) {
            // A strip that has become hidden gets none of its remaining tabs chosen.
            if (!strip->isVisible())
                break;
            // The click signal goes out first, as with a user's click, so handlers tied to it run;
            // the strip is checked again because those handlers may delete it.
            emit strip->tabBarClicked(tab);
            if (strip)
                strip->setCurrentIndex(tab);
            eachOption();
        }
}
