#pragma once

#include "badgesession.h"
#include "simulatedbackend.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"

#include <QTemporaryDir>

// The program's three windows over a simulated platform, with a font store of their own; a
// device change returns once the badge session is idle again. A `dataFolder` given is shared
// with another program, as a second start would.
struct WindowProgram {
    explicit WindowProgram(const QString& dataFolder = {})
        : edit(&form), fonts(dataFolder.isEmpty() ? folder.path() : dataFolder, &form)
    {
        form.setDialogs(&edit, &fonts);
        backend.setBusy([this] { return form.Session->busy(); });
    }

    SimulatedBackend backend;
    QTemporaryDir folder;
    TFormMain form{backend};
    TFormEdit edit;
    TFormFonts fonts;
};
