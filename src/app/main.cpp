#include "hidrawbackend.h"
#include "terminationsignals.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Lets Wayland docks match the window with its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(GLOWTAG_APP_ID));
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
    FormMain.show();
    return app.exec();
}
