#pragma once

#include <QString>

class GlyphSource;
class TFontController;
class TFormEdit;
class TFormFonts;

// The two dialogs the main window hands its work to, which are made after it, and what they
// hold that the window's parts read: the font store and the user's data folder.
struct WindowDialogs {
    TFormEdit* edit = nullptr;
    TFormFonts* fonts = nullptr;

    // The font editor's store; nullptr while there is none (only tests build the window so).
    TFontController* store() const;
    // The font store's folder, where drafts, the preview's state and the LED fonts are kept.
    QString dataFolder() const;
    // The LED fonts text is drawn with: the store's as it is in memory, or without a store the
    // files of the data folder.
    GlyphSource glyphs() const;
    // An open dialog ends as cancelled: the badge it edited for went.
    void reject() const;
};
