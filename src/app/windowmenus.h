#pragma once

#include <QCoreApplication>

#include <functional>

class QWidget;
struct FormMainLayout;
struct WindowDialogs;

// What the menu bar's Fonts and Help menus do: the Fonts menu lists the font editor and each LED
// font, the active one checked; Help opens the manual page or says who made the program.
class WindowMenus
{
    Q_DECLARE_TR_FUNCTIONS(WindowMenus)

public:
    // `showFontEditor` opens the font editor; `fontChosen` follows another font's choice.
    WindowMenus(const FormMainLayout& controls, const WindowDialogs& dialogs, QWidget* window,
                std::function<void()> showFontEditor, std::function<void()> fontChosen);

    // The Fonts menu as it is now.
    void fillFontsMenu();
    void showManual();
    void showAbout();

private:
    const FormMainLayout& controls;
    const WindowDialogs& dialogs;
    QWidget* window;
    std::function<void()> showFontEditor;
    std::function<void()> fontChosen;
};
