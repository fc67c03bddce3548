#pragma once

#include <QObject>

// Message files and pictures reach the window by Ctrl+O, Ctrl+S and drag and drop.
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
};
