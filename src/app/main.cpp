#include "accessiblefactory.h"
#include "fontfolder.h"
#include "hidrawbackend.h"
#include "singlewindow.h"
#include "terminationsignals.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "userlanguage.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Before any window: an interface, once asked for, is kept for the control's life.
    AccessibleFactory::install();
    // Lets Wayland docks match the window with its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(GLOWTAG_APP_ID));
    // Before any window exists, so that each is built in the user's language.
    UserLanguage language;
    language.load(QLocale::system());
    // One window per data folder: a second start brings the first forward instead. Released
    // last, once the window has kept its draft.
    SingleWindow singleWindow(FontFolder::defaultPath());
    const SingleWindow::Outcome start = singleWindow.claim();
    if (!start.message.isEmpty())
        std::fputs(qPrintable(start.message + u'\n'), stderr);
    if (start.start != SingleWindow::Start::Open)
        return start.start == SingleWindow::Start::Raised ? 0 : 1;
    TerminationSignals terminationSignals;
    // Created first and destroyed last: every device connection goes through it.
    HidrawBackend backend;
    // Its controller posts the first enumeration, which runs once the event loop does, when
    // both dialogs exist.
    TFormMain FormMain(backend);
    // An upload under way is finished first; unsent edits are kept as the draft.
    QObject::connect(&terminationSignals, &TerminationSignals::received, &FormMain,
                     &TFormMain::endBySignal);
    TFormEdit FormEdit(&FormMain);
    TFormFonts FormFonts(&FormMain);
    FormMain.setDialogs(&FormEdit, &FormFonts);
    singleWindow.forwardTo(&FormMain);
    FormMain.show();
    return app.exec();
}
