#pragma once

#include <QObject>

// Message files and pictures reach the window by Ctrl+O, Ctrl+S, Ctrl+Shift+S and drag and drop;
// the dialogs open where the last one chose and suggest a name.
class TFormMainFileTest : public QObject
{
    Q_OBJECT
private slots:
    void saveThenOpenByKeys();
    void saveThroughALinkOnAFullDisk();
    void openingOverUnsentEditsAsks_data();
    void openingOverUnsentEditsAsks();
    void refusedFileChangesNothing();
    void droppedMessageFileOpens();
    void droppedPictureIsPasted();
    void pictureOpenedByKeys();
    void dropOnATextLine_data();
    void dropOnATextLine();
    void textLeftOutIsNamed_data();
    void textLeftOutIsNamed();
    void openedWithoutABadgeWaitsForOne();
    void saveAgainWritesTheSameFile();
    void dialogsRememberTheirFolder();
    void oddDialogFolderIsNotOffered_data();
    void oddDialogFolderIsNotOffered();
    void suggestedNames_data();
    void suggestedNames();
};
