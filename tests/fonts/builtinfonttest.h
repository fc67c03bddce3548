#pragma once

#include <QObject>

// The generated table of the built-in font "Default" against its fixed rules and examples.
class BuiltInFontTest : public QObject
{
    Q_OBJECT

private slots:
    void ranges_data();
    void ranges();
    void examples_data();
    void examples();
};
