#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

// The manual in a window of its own: the page `man glowtag` shows, its headings as contents, and
// a search that highlights every match and steps through them. Escape closes it.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // The manual as the build made it from the manual page's source.
    static constexpr const char* ManualUrl = "qrc:/manual/glowtag.html";

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window with the section of `anchor` at the top and the cursor at its heading, so
    // that a search starts there; an empty or unknown anchor shows the manual's top.
    void openAt(const QString& anchor);
    // The next (or previous) match of the search field's words from the cursor, wrapping at the
    // end; false when there is none.
    bool find(bool backward = false);
    // The anchor of the section the cursor is in; empty before the first heading.
    QString sectionAtCursor() const;

private:
    void fillContents();
    void highlightMatches();

    QLineEdit* search;
    QPushButton* findPrevious;
    QPushButton* findNext;
    QLabel* found;
    QListWidget* contents;
    QTextBrowser* text;
};
