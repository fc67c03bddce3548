/*
 * Fills the form's menu bar from left to right and keeps the actions in the form's own fields, so
 * that code outside can connect, enable or check them. Nothing is connected here. Four of the
 * menus are held only as locals, while the font menu gets a field. Every call builds a new bar and
 * overwrites those fields.
 */
#include "formmainmenu.h"

#include "tformmain.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace
{
// The menu creates and owns the action. Without a shortcut argument an empty key sequence is set,
// which leaves the item without a key.
QAction* item(QMenu* menu, const QString& name, const QString& caption,
              const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}
} // namespace

void FormMainMenu::create(TFormMain& form)
{
    form.MenuBar = new QMenuBar(&form);
    form.MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // In the window on every desktop: a global menu would leave the strip above the client area
    // empty.
    form.MenuBar->setNativeMenuBar(false);

    QMenu* file = form.MenuBar->addMenu(QStringLiteral("&File"));
    form.OpenFile =
        item(file, QStringLiteral("OpenFile"), QStringLiteral("&Open..."), QKeySequence::Open);
    form.SaveFile =
        item(file, QStringLiteral("SaveFile"), QStringLiteral("Save &As..."), QKeySequence::Save);
    form.RestoreEdits =
        item(file, QStringLiteral("RestoreEdits"), QStringLiteral("&Restore Unsent Edits"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    file->addSeparator();
    form.QuitProgram = item(file, QStringLiteral("QuitProgram"), QStringLiteral("&Quit"),
                            QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* badge = form.MenuBar->addMenu(QStringLiteral("&Badge"));
    // Alt+S is the Send button's own key; the item only names it.
    form.SendMessages = item(badge, QStringLiteral("SendMessages"), QStringLiteral("&Send\tAlt+S"));
    form.ReadAgain = item(badge, QStringLiteral("ReadAgain"), QStringLiteral("&Read Again"),
                          QKeySequence(Qt::Key_F5));

    QMenu* view = form.MenuBar->addMenu(QStringLiteral("&View"));
    form.ShowPreview = item(view, QStringLiteral("ShowPreview"), QStringLiteral("Badge &Preview"),
                            QKeySequence(Qt::Key_F6));
    // Each trigger flips the tick, so a handler can read from the action whether the preview is
    // wanted.
    form.ShowPreview->setCheckable(true);

    // Left empty here, for entries added later through the field. Its access key is O because F
    // already opens File.
    form.FontsMenu = form.MenuBar->addMenu(QStringLiteral("F&onts"));
    form.FontsMenu->setObjectName(QStringLiteral("FontsMenu"));

    QMenu* help = form.MenuBar->addMenu(QStringLiteral("&Help"));
    form.ShowManual = item(help, QStringLiteral("ShowManual"), QStringLiteral("&Manual"),
                           QKeySequence::HelpContents);
    form.ShowAbout = item(help, QStringLiteral("ShowAbout"), QStringLiteral("&About Glowtag"));
}
