/*
 * Sets the accessible names and descriptions of controls that already exist. name() gives the
 * wording that stays the same and ends with nameRanges(), which takes its numbers from the
 * controls' own maximums and can therefore run again by itself when these change. Rows count from
 * 0 in the loops and from 1 in what is heard.
 */
#include "controlnames.h"

#include "drawgrid.h"
#include "formmainlayout.h"
#include "imagebox.h"
#include "keyedit.h"
#include "statusline.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

// Needs every control built, with its first limits set, because the closing call to nameRanges()
// reads them.
void ControlNames::name(const FormMainLayout& controls)
{
    const auto texts = controls.textEdits();
    for (int row = 0; row < BadgeDescriptor::TextSlots; ++row)
        texts[row]->setAccessibleName(tr("Message %1 text").arg(row + 1));
    const std::array<KeyEdit*, 2> keyEdits{controls.TntEdit5, controls.TntEdit6};
    const std::array<DrawGrid*, 2> previews{controls.DrawGrid1, controls.DrawGrid2};
    for (int index = 0; index < 2; ++index) {
        // The graphic rows follow the text rows: with four text rows, index 0 gives 4 + 0 + 1,
        // message 5, and index 1 gives message 6.
        const QString picture =
            tr("Message %1 picture").arg(BadgeDescriptor::TextSlots + index + 1);
        keyEdits[index]->setAccessibleName(picture);
        // The mouse's way to the same line, which Tab passes by: named apart, so that the picture
        // is not heard twice.
        previews[index]->setAccessibleName(
            tr("Dots of message %1").arg(BadgeDescriptor::TextSlots + index + 1));
    }
    const auto modes = controls.modeControls();
    const auto icons = controls.icons();
    for (int row = 0; row < BadgeDescriptor::SlotCount; ++row) {
        modes[row]->setAccessibleName(tr("Mode of message %1").arg(row + 1));
        // On Linux Qt names a combo box by its value; the row is then heard in the description.
        modes[row]->setAccessibleDescription(tr("Mode of message %1").arg(row + 1));
        // All icons share one description, so the row number in the name is what tells them apart.
        icons[row]->setAccessibleName(tr("Message %1 icon").arg(row + 1));
        icons[row]->setAccessibleDescription(
            tr("A click edits the message and plays it alone in the preview"));
    }
    controls.SpinEditLum->setAccessibleName(tr("Brightness"));
    controls.TntButtonSend->setAccessibleName(tr("Send"));
    controls.TntButtonSend->setAccessibleDescription(
        tr("Writes the brightness and all six messages to the badge"));
    controls.ProgressBar->setAccessibleName(tr("Sending progress"));
    controls.ProgressBar->setAccessibleDescription(tr("Follows the badge being read or written"));
    controls.Status->setAccessibleDescription(tr("What holds now"));
    // Heard as the focus enters each panel.
    controls.PanelData->setAccessibleName(tr("Messages"));
    controls.PanelSend->setAccessibleName(tr("Sending"));
    nameRanges(controls);
}

// Call it after the maximums have been set: it states what the spin boxes and line edits allow at
// that moment, and earlier wording stays until the next call.
void ControlNames::nameRanges(const FormMainLayout& controls)
{
    const auto speeds = controls.speedControls();
    for (int row = 0; row < BadgeDescriptor::SlotCount; ++row) {
        // The first arg() fills %1 with the row and the second fills %2 with the maximum: row 0
        // with a maximum of 9 is heard as "Speed of message 1, 1 to 9".
        speeds[row]->setAccessibleName(
            tr("Speed of message %1, 1 to %2").arg(row + 1).arg(speeds[row]->maximum()));
        speeds[row]->setAccessibleDescription(tr("1 is the slowest"));
    }
    // The name stays plain "Brightness", set in name(); the range goes in the description.
    controls.SpinEditLum->setAccessibleDescription(
        tr("1 to %1").arg(controls.SpinEditLum->maximum()));
    for (QLineEdit* text : controls.textEdits())
        text->setAccessibleDescription(tr("Up to %1 characters").arg(text->maxLength()));
}
