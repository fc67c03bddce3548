/*
 * Builds the Fonts menu from the font store and answers the Help items. The constructor connects
 * the actions and fills the Fonts menu once; after that it is rebuilt whenever it is about to
 * show, so it follows fonts added or switched elsewhere. A font picked here goes through the font
 * dialog's combo box and change handler before `fontChosen` is called.
 */
#include "windowmenus.h"

#include "formmainlayout.h"
#include "statusline.h"
#include "tfontcontroller.h"
#include "tformfonts.h"
#include "windowdialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

#include <utility>

WindowMenus::WindowMenus(const FormMainLayout& controls, const WindowDialogs& dialogs,
                         QWidget* window, std::function<void()> showFontEditor,
                         std::function<void()> fontChosen)
    : controls(controls), dialogs(dialogs), window(window),
      showFontEditor(std::move(showFontEditor)), fontChosen(std::move(fontChosen))
{
    // `window` as context ends these connections when it goes; the lambdas use `this`, which must
    // live as long.
    QObject::connect(controls.FontsMenu, &QMenu::aboutToShow, window, [this] { fillFontsMenu(); });
    QObject::connect(controls.ShowManual, &QAction::triggered, window, [this] { showManual(); });
    QObject::connect(controls.ShowAbout, &QAction::triggered, window, [this] { showAbout(); });
    fillFontsMenu();
}

void WindowMenus::fillFontsMenu()
{
    QMenu* menu = controls.FontsMenu;
    // Deletes the items of the last filling, which the menu owns; otherwise each opening would
    // append another list.
    menu->clear();
    QAction* editor = menu->addAction(tr("Font &Editor..."));
    editor->setObjectName(QStringLiteral("FontEditor"));
    QObject::connect(editor, &QAction::triggered, window, [this] { showFontEditor(); });
    menu->addSeparator();
    const TFontController* store = dialogs.store();
    if (!store)
        return;
    auto* choice = new QActionGroup(menu);
    for (int index = 0; index < store->FontNames.size(); ++index) {
        QAction* font = menu->addAction(store->FontNames[index]);
        font->setCheckable(true);
        font->setChecked(index == store->CurrentFont);
        choice->addAction(font);
        // Chosen as in the font editor, which saves "Custom" first.
        QObject::connect(font, &QAction::triggered, window, [this, index] {
            // `index` is the font's place in FontNames when the menu was filled, so the combo box
            // must list the fonts in the same order.
            dialogs.fonts->ComboBoxFont->setCurrentIndex(index);
            dialogs.fonts->ComboBoxFontChange();
            fontChosen();
        });
    }
}

void WindowMenus::showManual()
{
    if (!QDesktopServices::openUrl(QUrl(QStringLiteral("man:glowtag(1)"))))
        controls.Status->showNote(tr("No viewer for manual pages here: run \"man "
                                     "glowtag\" in a terminal."));
}

void WindowMenus::showAbout()
{
    QMessageBox::about(window, tr("About Glowtag"),
                       tr("Glowtag %1\n\nPrograms USB LED name badges (04d9:e002): four texts, "
                          "two graphics, their speeds, modes and the brightness.")
                           .arg(QStringLiteral(GLOWTAG_VERSION)));
}
