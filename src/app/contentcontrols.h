#pragma once

#include <cstdint>

class GraphicMessages;
class TextLines;
struct BadgeContent;
struct EditedMessages;
struct FormMainLayout;

// The window's controls as the content they show: read into one value, filled from what a badge
// or a file holds, or put back to the defaults.
class ContentControls
{
public:
    // `headerFlags` is the window's copy of the badge's own flag byte.
    ContentControls(const FormMainLayout& controls, GraphicMessages& lines, TextLines& texts,
                    std::uint8_t& headerFlags);

    EditedMessages read() const;
    // Texts in the code page in force; a text read back is shown from its start, and its bytes
    // are kept for Send while its line is not edited.
    void show(const BadgeContent& content);
    // Brightness, header flags and all six messages back to their defaults, in that order.
    void reset();

private:
    const FormMainLayout& controls;
    GraphicMessages& lines;
    TextLines& texts;
    std::uint8_t& headerFlags;
};
