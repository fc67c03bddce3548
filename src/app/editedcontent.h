#pragma once

#include "editedmessages.h"

#include <QObject>

#include <functional>

// The one value of what the window edits, read from its controls once after each edit; the
// preview, the unsent-edits check, Save and Send read it here instead of the controls.
class EditedContent : public QObject
{
    Q_OBJECT
public:
    using Reader = std::function<EditedMessages()>;
    explicit EditedContent(Reader readControls, QObject* parent = nullptr);

    const EditedMessages& value() const { return current; }
    // The user changed a control: it is read anew, then `changed(true)`.
    void edited();
    // `fillControls` fills the controls from the badge, a file or the defaults; none of its steps
    // counts as an edit, and one `changed(false)` follows.
    void fill(const std::function<void()>& fillControls);
    bool filling() const { return fillingNow; }
    // The controls read anew, as Send does before it writes, so that what is written is what
    // they hold; `changed(false)` follows.
    void reread();

signals:
    void changed(bool byUser);

private:
    Reader read;
    EditedMessages current;
    bool fillingNow = false;
};
