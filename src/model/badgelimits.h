#pragma once

#include <QString>

struct BadgeDescriptor;

// What the messages of one badge may hold, taken from its descriptor: the window applies these
// to its controls and glowtag-cli checks a message file against them, so both refuse alike.
struct BadgeLimits {
    // A stored speed or brightness is one byte holding the shown value minus 1.
    static constexpr int LargestStoredValue = 256;

    // Speeds run from 1 to maxSpeed, brightness from 1 to maxBrightness.
    int maxSpeed = 1;
    int maxBrightness = 1;
    // Characters of a text message, and columns of a graphic message.
    int textLength = 0;
    int graphicColumns = 0;
    int codePage = 0;

    // A badge that names no speed or brightness, or more than a byte can store, still gets a
    // range whose every value can be sent; slots too small for a record hold nothing.
    static BadgeLimits of(const BadgeDescriptor& descriptor);

    // Whether the badge's texts can be converted at all: ISO-8859-1 to 15.
    bool isCodePageUsable() const;
    // Why the badge's texts cannot be used, in words; empty when they can.
    QString codePageProblem() const;
};
