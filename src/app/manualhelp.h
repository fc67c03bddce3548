#pragma once

#include "helpwindow.h"

#include <QPointer>
#include <QString>

class QWidget;
struct FormMainLayout;
struct WindowDialogs;

// F1: the one help window, opened at the manual's section on what has the focus.
class ManualHelp
{
public:
    ManualHelp(const FormMainLayout& controls, const WindowDialogs& dialogs, QWidget* window);

    // Opens (or brings forward) the help at the section for the focused control.
    void show();
    // The manual's section on `focus`, by the table below; empty for the manual's top.
    QString anchorFor(const QWidget* focus) const;
    // nullptr until first shown.
    HelpWindow* helpWindow() const { return help; }

private:
    const FormMainLayout& controls;
    const WindowDialogs& dialogs;
    QWidget* window;
    QPointer<HelpWindow> help;
};
