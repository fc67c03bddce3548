#pragma once

#include <QObject>

// The manual inside the window: F1 opens it at the section on what has the focus, its search
// finds and steps through matches, it holds every heading of the manual page's source, and
// About says what the program is.
class HelpWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void f1OpensAtTheFocusedControlsSection_data();
    void f1OpensAtTheFocusedControlsSection();
    void searchFindsAndMoves();
    void manualPageAndHelpShareEveryHeading();
    void aboutNamesVersionLicenceAndHomePage();
};
