#pragma once

#include <QObject>

// The caret and selection of a graphic line: kept to the line's end until moved and after the
// line changed without it, moved and extended by the keys' steps, kept within the line.
class ColumnCaretTest : public QObject
{
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
};
