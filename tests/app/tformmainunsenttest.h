#pragma once

#include <QObject>

// Edits the badge does not hold yet are never lost: kept as a draft when the badge goes and
// restored after, asked about on closing, and undone in a graphic line without being typed again.
class TFormMainUnsentTest : public QObject
{
    Q_OBJECT
private slots:
    void unplugKeepsADraftToRestore();
    void closingAsks_data();
    void closingAsks();
    void undoInAGraphicLine();
    void signalEndsTheProgram_data();
    void signalEndsTheProgram();
    void unwritableDraftKeepsTheEdits_data();
    void unwritableDraftKeepsTheEdits();
    void aKillLosesOnlyTheLastSeconds();
};
