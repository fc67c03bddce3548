#pragma once

#include "manualhelp.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QActionGroup;
class QWidget;
struct FormMainLayout;
struct WindowDialogs;

// What the menu bar's Fonts and Help menus do: the Fonts menu lists the font editor and each LED
// font, the active one checked; Help opens the manual or says what the program is.
class WindowMenus
{
    Q_DECLARE_TR_FUNCTIONS(WindowMenus)

public:
    // `showFontEditor` opens the font editor; `fontChosen` follows another font's choice.
    WindowMenus(const FormMainLayout& controls, const WindowDialogs& dialogs, QWidget* window,
                std::function<void()> showFontEditor, std::function<void()> fontChosen);

    // The dialogs were made: the Fonts menu lists their fonts, and F1 opens the help in them too.
    void dialogsMade();
    // The Fonts menu as it is now.
    void fillFontsMenu();
    void showManual();
    void showAbout();
    const ManualHelp& manual() const { return help; }

private:
    // The font editor's item, then one checkable item per font in `names`.
    void makeFontItems(const QStringList& names);

    const FormMainLayout& controls;
    const WindowDialogs& dialogs;
    QWidget* window;
    std::function<void()> showFontEditor;
    std::function<void()> fontChosen;
    QStringList shownFonts;
    QList<QAction*> fontItems;
    // Owned by the menu; gone with it.
    QPointer<QActionGroup> choice;
    ManualHelp help;
};
