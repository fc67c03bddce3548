#pragma once

#include <QObject>

// ISO-8859 conversions of single characters and whole texts.
class IsoCodePageTest : public QObject
{
    Q_OBJECT

private slots:
    void fromUnicode_data();
    void fromUnicode();
    void isEncodable_data();
    void isEncodable();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void latin1MatchesTheCLibrary();
};
