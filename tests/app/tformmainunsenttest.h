#pragma once

#include <QObject>

// Edits the badge does not hold yet are never lost: kept as a draft after each edit and when the
// badge goes, restored after, asked about on closing, kept when a signal ends the program, held in
// the window while no draft can be written, and undone in a graphic line without being typed
// again; an upload cut off leaves them unsent, and the window says what it left.
class TFormMainUnsentTest : public QObject
{
    Q_OBJECT
private slots:
    void unplugKeepsADraftToRestore();
    void restoringWithoutABadgeKeepsTheDraft();
    void restoreOfferedOnlyWithADraft();
    void closingAsks_data();
    void closingAsks();
    void undoInAGraphicLine();
    void signalEndsTheProgram_data();
    void signalEndsTheProgram();
    void unwritableDraftKeepsTheEdits_data();
    void unwritableDraftKeepsTheEdits();
    void aKillLosesOnlyTheLastSeconds();
    void cutUploadSaidUntilReadAgain_data();
    void cutUploadSaidUntilReadAgain();
};
