#pragma once

#include <QObject>

// Edits the badge does not hold yet are never lost: kept as a draft when the badge goes and
// restored after, asked about on closing, and undone in a graphic line without being typed again;
// an upload cut off leaves them unsent, and the window says what it left.
class TFormMainUnsentTest : public QObject
{
    Q_OBJECT
private slots:
    void unplugKeepsADraftToRestore();
    void closingAsks_data();
    void closingAsks();
    void undoInAGraphicLine();
    void cutUploadSaidUntilReadAgain_data();
    void cutUploadSaidUntilReadAgain();
};
