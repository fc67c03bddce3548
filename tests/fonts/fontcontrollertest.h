/*
 * Declares the test slots for the font store. Qt Test runs the private slots in declaration order,
 * and a slot whose name ends in _data fills the table of rows for the slot of the same name
 * without it, so the two names must change together. The class has no init or cleanup slot and no
 * fields, so it hands nothing from one test to the next.
 */
#pragma once

#include <QObject>

// The font store against real files in a temporary folder.
class FontControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void glyphRecordLayout();
    void startUp_data();
    void startUp();
    void listFileWrittenByAnotherProgram_data();
    void listFileWrittenByAnotherProgram();
    void unsafeNamesStayInFolder_data();
    void unsafeNamesStayInFolder();
    void noFolder();
    void defaultFolder();
    void unwritableListKeepsFonts();
    void listThatIsNoFile_data();
    void listThatIsNoFile();
    void customMadeInTheFolder_data();
    void customMadeInTheFolder();
    void selectFontSavesAndReloads();
    void selectFontRefusals();
    void failedSaveKeepsFileAndEdits();
    void customSavedAtEveryByteCount();
    void customMadeAtEveryByteCount();
    void listSavedAtEveryByteCount();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void failedSaveWithNobodyToTell_data();
    void failedSaveWithNobodyToTell();
    void setGlyph();
    void glyphIndex_data();
    void glyphIndex();
    void glyphIndexFollowsActiveFont();
    void builtInGlyphs_data();
    void builtInGlyphs();
    void damagedWidth();
    void byteToChar_data();
    void byteToChar();
    void setCodePageRange();
};
