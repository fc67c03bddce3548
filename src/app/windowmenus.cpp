#include "windowmenus.h"

#include "formmainlayout.h"
#include "tfontcontroller.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "windowdialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>

#include <utility>

WindowMenus::WindowMenus(const FormMainLayout& controls, const WindowDialogs& dialogs,
                         QWidget* window, std::function<void()> showFontEditor,
                         std::function<void()> fontChosen)
    : controls(controls), dialogs(dialogs), window(window),
      showFontEditor(std::move(showFontEditor)), fontChosen(std::move(fontChosen)),
      help(controls, dialogs, window)
{
    QObject::connect(controls.FontsMenu, &QMenu::aboutToShow, window, [this] { fillFontsMenu(); });
    QObject::connect(controls.ShowManual, &QAction::triggered, window, [this] { showManual(); });
    QObject::connect(controls.ShowAbout, &QAction::triggered, window, [this] { showAbout(); });
    fillFontsMenu();
}

void WindowMenus::dialogsMade()
{
    fillFontsMenu();
    // Both run modal, which keeps the main window's keys from them.
    if (dialogs.edit)
        dialogs.edit->addAction(controls.ShowManual);
    if (dialogs.fonts)
        dialogs.fonts->addAction(controls.ShowManual);
}

void WindowMenus::fillFontsMenu()
{
    const TFontController* store = dialogs.store();
    const QStringList names = store ? store->FontNames : QStringList();
    // Made anew only when the fonts are others: a screen reader keeps the items it was told of,
    // so items made anew as the menu opens were never heard.
    if (fontItems.isEmpty() || names != shownFonts)
        makeFontItems(names);
    for (int index = 0; index < fontItems.size(); ++index)
        fontItems[index]->setChecked(index == store->CurrentFont);
}

void WindowMenus::makeFontItems(const QStringList& names)
{
    QMenu* menu = controls.FontsMenu;
    menu->clear();
    delete choice;
    fontItems.clear();
    shownFonts = names;
    QAction* editor = menu->addAction(tr("Font &Editor..."));
    editor->setObjectName(QStringLiteral("FontEditor"));
    QObject::connect(editor, &QAction::triggered, window, [this] { showFontEditor(); });
    menu->addSeparator();
    choice = new QActionGroup(menu);
    for (int index = 0; index < names.size(); ++index) {
        QAction* font = menu->addAction(names[index]);
        font->setCheckable(true);
        choice->addAction(font);
        fontItems.append(font);
        // Chosen as in the font editor, which saves "Custom" first.
        QObject::connect(font, &QAction::triggered, window, [this, index] {
            dialogs.fonts->ComboBoxFont->setCurrentIndex(index);
            dialogs.fonts->ComboBoxFontChange();
            fontChosen();
        });
    }
}

void WindowMenus::showManual()
{
    help.show();
}

void WindowMenus::showAbout()
{
    QMessageBox about(QMessageBox::NoIcon, tr("About Glowtag"), QString(), QMessageBox::Ok, window);
    about.setObjectName(QStringLiteral("AboutGlowtag"));
    about.setTextFormat(Qt::RichText);
    const QString homepage = QStringLiteral(GLOWTAG_HOMEPAGE);
    about.setText(
        QStringLiteral("<p><b>Glowtag %1</b></p><p>%2</p><p>%3</p><p>%4</p>")
            .arg(QStringLiteral(GLOWTAG_VERSION),
                 tr("Programs USB LED name badges (04d9:e002): four texts, two graphics, their "
                    "speeds, modes and the brightness.")
                     .toHtmlEscaped(),
                 tr("Licence: %1").arg(QStringLiteral(GLOWTAG_LICENSE)).toHtmlEscaped(),
                 tr("Home page: %1")
                     .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(homepage.toHtmlEscaped()))));
    about.setTextInteractionFlags(Qt::TextBrowserInteraction);
    const QIcon icon(QStringLiteral(":/manual/glowtag.svg"));
    if (!icon.isNull())
        about.setIconPixmap(icon.pixmap(64, 64));
    about.exec();
}
