#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QLineEdit;
class QString;

// Names what a text line leaves out of a paste or a drop that is longer than the line has room
// for: the line itself keeps what fits and says nothing. It watches every way text comes in
// whole (the paste keys, the menu's Paste, the middle button's selection, a dropped text),
// without a subclass of the line.
class TextPasteLimit : public QObject
{
    Q_OBJECT
public:
    // `cut` gets the line, how many characters it kept and how many came.
    using Cut = std::function<void(QLineEdit* edit, int kept, int came)>;

    TextPasteLimit(QObject* parent, Cut cut);
    void watch(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The line's length had it taken all of `incoming` in place of its selection.
    static int wanted(const QLineEdit& edit, const QString& incoming, bool replacesSelection);
    bool showMenu(QLineEdit* edit, QEvent* event);

    Cut cut;
};
