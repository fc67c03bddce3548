#pragma once

#include "userlanguage.h"

#include <QObject>

// Messages 5 and 6 in the main window: typing with the LED font, keys, focus, scrolling, the
// context menu, pasted text and pictures, and the bitmap editor round trip.
class TFormMainGraphicTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typedTextIsSentWithoutTrailingBlank();
    void typingStopsAtTheCapacity_data();
    void typingStopsAtTheCapacity();
    void charactersTheFontLacksAreNamed_data();
    void charactersTheFontLacksAreNamed();
    void backspaceRemovesOneColumnPerPress();
    void keysOpenEditorAndPaste_data();
    void keysOpenEditorAndPaste();
    void focusPassesToKeyEditAndColoursPreview();
    void previewScrollsToTheEnd_data();
    void previewScrollsToTheEnd();
    void previewShowsFromTheStart_data();
    void previewShowsFromTheStart();
    void wheelScrollsThePreview_data();
    void wheelScrollsThePreview();
    void menuActsOnTheLineUnderItsPoint_data();
    void menuActsOnTheLineUnderItsPoint();
    void menuEntriesFollowTheClipboard();
    void fontEditorFromTheMenu();
    void previewPlaysTheMessages();
    void previewFollowsTheFontEditor();
    void previewCentresTheStrip_data();
    void previewCentresTheStrip();
    void previewLeavesTheFocusInTheWindow();
    void previewNamesThePlayingMessage();
    void previewPausesAndResumes();
    void menuKeysOpenTheLinesMenu_data();
    void menuKeysOpenTheLinesMenu();
    void pastedPicture_data();
    void pastedPicture();
    void fittedPicture_data();
    void fittedPicture();
    void fitDialogSaysWhatFits_data();
    void fitDialogSaysWhatFits();
    void fitDialogOutlivesTheBadge();
    void iconInsertedFromTheMenu_data();
    void iconInsertedFromTheMenu();
    void bitmapEditorResult_data();
    void bitmapEditorResult();

private:
    // English, as the window starts for an English user: a picture's title says "3 columns".
    UserLanguage english;
};
