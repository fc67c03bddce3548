#include "contentcontrols.h"

#include "editedmessages.h"
#include "formmainlayout.h"
#include "graphicmessages.h"
#include "textlines.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

ContentControls::ContentControls(const FormMainLayout& controls, GraphicMessages& lines,
                                 TextLines& texts, std::uint8_t& headerFlags)
    : controls(controls), lines(lines), texts(texts), headerFlags(headerFlags)
{
}

// Text messages come back as the strings typed, in `texts`, with no payload set here; the graphic
// ones come back as column bytes in their payload.
EditedMessages ContentControls::read() const
{
    EditedMessages read;
    read.brightness = controls.SpinEditLum->value();
    read.headerFlags = headerFlags;
    const auto speeds = controls.speedControls();
    const auto modes = controls.modeControls();
    for (int message = 0; message < BadgeDescriptor::SlotCount; ++message) {
        read.messages[message].speed = speeds[message]->value();
        read.messages[message].mode = modes[message]->currentIndex();
    }
    const auto edits = controls.textEdits();
    for (int message = 0; message < BadgeDescriptor::TextSlots; ++message)
        read.texts[message] = edits[message]->text();
    read.messages[BadgeDescriptor::TextSlots].payload = lines.line5().sentColumns();
    read.messages[BadgeDescriptor::TextSlots + 1].payload = lines.line6().sentColumns();
    return read;
}

// Sets many controls one after another, and each may signal a change; EditedContent::fill() exists
// to make such a run count as one change and not as edits.
void ContentControls::show(const BadgeContent& content)
{
    controls.SpinEditLum->setValue(content.brightness);
    headerFlags = content.headerFlags;
    const auto edits = controls.textEdits();
    const auto speeds = controls.speedControls();
    const auto modes = controls.modeControls();
    for (int message = 0; message < BadgeDescriptor::SlotCount; ++message) {
        const BadgeContent::Message& shown = content.messages[message];
        speeds[message]->setValue(shown.speed);
        modes[message]->setCurrentIndex(shown.mode);
        if (message < BadgeDescriptor::TextSlots) {
            // The line edit may cut a text at its maximum length. So filledFrom() comes after
            // setText() and is given what the edit holds, not what was decoded.
            edits[message]->setText(texts.decode(shown.payload));
            // setText() leaves the caret at the end, which would scroll a long text away from its
            // start.
            edits[message]->setCursorPosition(0);
            texts.filledFrom(message, shown.payload, edits[message]->text());
        }
    }
    lines.line5().showRead(content.messages[BadgeDescriptor::TextSlots].payload);
    lines.line6().showRead(content.messages[BadgeDescriptor::TextSlots + 1].payload);
}

void ContentControls::reset()
{
    controls.SpinEditLum->setValue(1);
    headerFlags = 0;
    const auto edits = controls.textEdits();
    const auto speeds = controls.speedControls();
    const auto modes = controls.modeControls();
    // The bytes kept by show() belong to texts that are cleared below, so they are dropped first.
    texts.forgetFilled();
    for (int message = 0; message < BadgeDescriptor::SlotCount; ++message) {
        speeds[message]->setValue(1);
        modes[message]->setCurrentIndex(0);
        if (message < BadgeDescriptor::TextSlots)
            edits[message]->clear();
        else
            (message == BadgeDescriptor::TextSlots ? lines.line5() : lines.line6()).reset();
    }
}
