#pragma once

#include <QAccessibleWidget>

class StatusLine;

// The status line as a screen reader's status bar: its name is the whole of what it says, also
// where the line shows it cut, so that each change is heard as the name changes.
class StatusLineAccessible : public QAccessibleWidget
{
public:
    explicit StatusLineAccessible(StatusLine* line);

    QString text(QAccessible::Text t) const override;
};
