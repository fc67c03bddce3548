/*
 * Plays lists of key moves on a ColumnCaret and checks where the caret and the selection end up.
 * The test keeps the line's length itself and passes it with each call, position() and selection()
 * included, which lets the caret notice that the line changed without it. With nothing selected,
 * start and end both equal the position.
 */
#include "columncarettest.h"

#include "columncaret.h"

#include <QStringList>
#include <QTest>

namespace
{
// One move per word, all in a line of `length` columns: "left", "right", "shift+left",
// "shift+right", "home", "end", "shift+home", "shift+end", "all", "to N", "length N" (the line
// changed to N columns without the caret).
void run(ColumnCaret& caret, int& length, const QString& move)
{
    // The prefix is 6 characters long; what follows it is the same key, moving the caret while the
    // anchor stays.
    const bool extend = move.startsWith(QStringLiteral("shift+"));
    const QString key = extend ? move.mid(6) : move;
    if (key == QStringLiteral("left") || key == QStringLiteral("right"))
        caret.step(key == QStringLiteral("left") ? -1 : 1, extend, length);
    else if (key == QStringLiteral("home") || key == QStringLiteral("end"))
        caret.moveTo(key == QStringLiteral("home") ? 0 : length, extend, length);
    else if (key == QStringLiteral("all"))
        caret.selectAll(length);
    else if (key.startsWith(QStringLiteral("to ")))
        caret.moveTo(key.mid(3).toInt(), extend, length);
    else if (key.startsWith(QStringLiteral("length ")))
        length = key.mid(7).toInt();
    else
        QFAIL(qPrintable(QStringLiteral("unknown move ") + move));
}
} // namespace

void ColumnCaretTest::moves_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // Every line begins 10 columns long.
    QTest::newRow("at the end before any move") << "" << 10 << 10 << 10;
    // "length" changes the number without a call to the caret, as an edit from elsewhere would.
    QTest::newRow("follows the end while not moved") << "length 4" << 4 << 4 << 4;
    QTest::newRow("left from the end") << "left" << 9 << 9 << 9;
    QTest::newRow("never before the start") << "home,left" << 0 << 0 << 0;
    QTest::newRow("never past the end") << "end,right" << 10 << 10 << 10;
    QTest::newRow("shift+left selects from the end") << "shift+left,shift+left" << 8 << 8 << 10;
    // The caret goes 3, 4, 5 and back to 4 with the anchor at 3, so 3 to 4 stays selected.
    QTest::newRow("the anchor stays") << "to 3,shift+right,shift+right,shift+left" << 4 << 3 << 4;
    // The caret passes the anchor at 5 on its way from 6 to 0, so the anchor becomes the
    // selection's end.
    QTest::newRow("selection across the anchor") << "to 5,shift+right,shift+home" << 0 << 0 << 5;
    QTest::newRow("shift+end") << "to 2,shift+end" << 10 << 2 << 10;
    // With 2 to 10 selected, a plain left goes to 2 and not one step back from the caret to 9.
    QTest::newRow("left leaves a selection at its start") << "to 2,shift+end,left" << 2 << 2 << 2;
    QTest::newRow("right leaves a selection at its end") << "to 6,shift+home,right" << 6 << 6 << 6;
    QTest::newRow("home drops the selection") << "to 2,shift+end,home" << 0 << 0 << 0;
    QTest::newRow("select all") << "to 4,all" << 10 << 0 << 10;
    QTest::newRow("select all of nothing") << "length 0,all" << 0 << 0 << 0;
    QTest::newRow("a move beyond the line is kept in it") << "to 40" << 10 << 10 << 10;
    // The caret stood at 4 in a line of 10; at a length of 20 neither that place nor the selection
    // counts.
    QTest::newRow("a line changed without it: back to the end")
        << "to 3,shift+right,length 20" << 20 << 20 << 20;
}

void ColumnCaretTest::moves()
{
    QFETCH(QString, moves);
    QFETCH(int, position);
    QFETCH(int, start);
    QFETCH(int, end);
    ColumnCaret caret;
    int length = 10;
    // Splitting an empty list would give one empty move, which run() does not know; skipping empty
    // parts makes that row play none.
    for (const QString& move : moves.split(u',', Qt::SkipEmptyParts))
        run(caret, length, move);
    QCOMPARE(caret.position(length), position);
    QCOMPARE(caret.selection(length).start, start);
    QCOMPARE(caret.selection(length).end, end);
}
