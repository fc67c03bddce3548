#pragma once

#include "badgesession.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"

#include <QTemporaryDir>

#include <memory>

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

// The windows with a badge read back: 256-byte text and 512-byte graphic slots (so each graphic
// line holds 508 columns), speeds and brightness 1 to 9.
struct ReadBackProgram : WindowProgram {
    ReadBackProgram()
    {
        badge = std::make_shared<SimulatedBadge>(QStringLiteral("/dev/hidraw0"),
                                                 SimulatedBadge::descriptor(1, 9, 9, 256, 512));
        badge->setMemory(0, QByteArray("\xAA\x55\x00\x00\x00\x00\x00\x00", 8));
        backend.addDevice(badge);
        form.show();
    }

    std::shared_ptr<SimulatedBadge> badge;
};
