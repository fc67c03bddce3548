#pragma once

#include <QObject>

// The rules the window and glowtag-cli share: limits from the descriptor, usable code pages and
// the text of messages 1 to 4.
class MessageRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void limits_data();
    void limits();
    void filter_data();
    void filter();
    void refusal();
    void transliterated_data();
    void transliterated();
    void encodeAndDecode();
};
