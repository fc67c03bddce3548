#pragma once

class TFormMain;

// The main window's menu bar above its client area: File, Badge, View, Fonts and Help, with the
// shortcuts the window answers to. The window wires the actions.
class FormMainMenu
{
public:
    static void create(TFormMain& form);
};
