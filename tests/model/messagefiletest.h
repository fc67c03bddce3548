#pragma once

#include <QObject>

// The message file of dump and send: strict reading, what it changes and keeps, drawn text and
// rows, and writing in reading order.
class MessageFileTest : public QObject
{
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
    void refusedByTheBadge_data();
    void refusedByTheBadge();
    void changesOnlyWhatItNames();
    void decomposedTextIsComposed();
    void graphicRowsStoredExactly();
    void drawnTextLeavesItsLastSeparatorOut();
    void iconsInDrawnText();
    void eachIconIsSevenRowsAndNamedOnce();
    void writtenInReadingOrder();
    void writeThenParseGivesTheSameContent();
};
