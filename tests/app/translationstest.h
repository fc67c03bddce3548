#pragma once

#include <QObject>

// Every language the window ships: it loads (English's plural forms with any), holds a finished
// translation of every text the sources give, keeps each menu's access keys apart, and cuts no text
// in the fixed controls of the main window and the two editors (run once per scale).
class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void languageLoads_data();
    void languageLoads();
    void englishPlurals_data();
    void englishPlurals();
    void filesHoldEverySourceText();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void accessKeysDiffer_data();
    void accessKeysDiffer();
    void nothingCut_data();
    void nothingCut();
};
