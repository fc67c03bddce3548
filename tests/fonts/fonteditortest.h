#pragma once

#include "tformfonts.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The font editor window, driven with real mouse, wheel and key events on a fresh data folder.
class FontEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void stateAtCreation();
    void chooserContent_data();
    void chooserContent();
    void choosingFromChooser();
    void painting_data();
    void painting();
    void dragLeavingGrid();
    void rightDragReleasedOverAnotherControl();
    void widthTyped_data();
    void widthTyped();
    void narrowingKeepsColumns();
    void wheelSteps_data();
    void wheelSteps();
    void wheelStepsBeforeChooserIsMade();
    void copyInDefaultPasteInCustom();
    void setCodePage();
    void setCodePageRefused_data();
    void setCodePageRefused();
    void sharedFallbackSlot();
    void reopening();
    void destructionSavesCustom();
    void refusedSwitchShowsFontInUse();
    void closingSavesCustom_data();
    void closingSavesCustom();
    void chooserKeys_data();
    void chooserKeys();
    void chooserTableByKeys();
    void paintedByKeysAlone();
    void defaultRefusesKeys();

private:
    std::unique_ptr<QTemporaryDir> dataFolder;
    // Declared after dataFolder so that it is destroyed first: the folder still exists while the
    // form's destructor runs.
    std::unique_ptr<TFormFonts> form;
};
