#pragma once

class QStyle;
class TFormMain;

// The main window's controls at their places, with their captions, ranges and first values, and
// the popup menu; the window wires them. Places and sizes are pixels at 96 dots per inch,
// relative to the parent's client area.
class FormMainLayout
{
public:
    static constexpr int ClientWidth = 672;
    static constexpr int ClientHeight = 389;
    // "13 pixels high" as Windows measures a font: ascent plus descent. That is an em of 11
    // pixels, the size Qt sets, for the 8-point face meant and for the faces standing in for it.
    static constexpr int FontPixels = 11;
    // The status line's first line at its place in the client area, the second below it.
    static constexpr int StatusLineHeight = 16 * 2;

    // Creates the controls of `form` in its client area: its two panels and what they hold, the
    // status line and the popup menu. `compactStyle` draws the speed, mode and brightness
    // controls.
    static void create(TFormMain& form, QStyle* compactStyle);

private:
    static void createPanelData(TFormMain& form, QStyle* compactStyle);
    static void createPanelSend(TFormMain& form, QStyle* compactStyle);
    static void createComponents(TFormMain& form);
};
