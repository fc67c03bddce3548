#pragma once

#include <QObject>

// What a screen reader is told of the windows, read through Qt's accessibility interfaces as
// the platform's bridge reads them: every control's role and name, the graphic lines' columns,
// the dot editor's cursor, the status line's words and the menus' items.
class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsAreHeardAsWindows();
    void mainWindowControls_data();
    void mainWindowControls();
    void everyFocusableControlIsNamed();
    void dialogControls_data();
    void dialogControls();
    void graphicLineCountsItsColumns_data();
    void graphicLineCountsItsColumns();
    void graphicLineTellsItsCaret_data();
    void graphicLineTellsItsCaret();
    void dotEditorReportsItsCursor_data();
    void dotEditorReportsItsCursor();
    void statusLineAnnouncesWhatItSays();
    void fontsMenuKeepsItsItems();
    void menuItemsAreHeardByTheirNames();
};
