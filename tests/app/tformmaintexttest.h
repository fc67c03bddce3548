#pragma once

#include <QObject>

// The four text lines of the main window: which characters the code page lets in, the filter
// on every way text reaches an edit, whole texts to bytes and back, and clicks on the icons.
class TFormMainTextTest : public QObject
{
    Q_OBJECT
private slots:
    void isEncodable_data();
    void isEncodable();
    void typing_data();
    void typing();
    void inserting_data();
    void inserting();
    void longPasteIsNamed_data();
    void longPasteIsNamed();
    void undoAfterDroppedCharacter_data();
    void undoAfterDroppedCharacter();
    void textSetByProgram_data();
    void textSetByProgram();
    void withoutFontStore();
    void encodeText_data();
    void encodeText();
    void decodeText_data();
    void decodeText();
    void iconClick_data();
    void iconClick();
};
