#pragma once

#include <QCoreApplication>

struct FormMainLayout;

// What a screen reader says of each control of the main window: the row's number in every
// name, so that tabbing is heard as "Message 1 text" rather than "text", and the ranges the
// badge allows, which change with the badge.
class ControlNames
{
    Q_DECLARE_TR_FUNCTIONS(ControlNames)

public:
    static void name(const FormMainLayout& controls);
    // The ranges as the controls hold them now: after the names, and after each badge's limits.
    static void nameRanges(const FormMainLayout& controls);
};
