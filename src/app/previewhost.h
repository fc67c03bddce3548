#pragma once

#include "previewsettings.h"

#include <QString>

#include <functional>
#include <optional>

class EditedContent;
class PreviewWindow;
class QAction;
class QWidget;
struct BadgeDescriptor;
struct WindowDialogs;

// The badge preview as the main window keeps it: made when first shown, following every change
// of the content, and remembered (open or closed, its display's width) in Preview.ini.
class PreviewHost
{
public:
    PreviewHost(const EditedContent& content, const WindowDialogs& dialogs, QAction* showAction,
                std::function<BadgeDescriptor()> descriptor, QWidget* window);

    // The preview as it was left at the last run; made only once shown.
    void restore();
    void setShown(bool shown);
    // Plays the messages as they are now; with `onlySlot`, that message alone.
    void refresh(int onlySlot = -1);
    // nullptr until first shown.
    PreviewWindow* window() const { return preview; }

private:
    // Made at first use, when the data folder is known.
    PreviewSettings& settings();

    const EditedContent& content;
    const WindowDialogs& dialogs;
    QAction* showAction;
    std::function<BadgeDescriptor()> descriptor;
    QWidget* parent;
    PreviewWindow* preview = nullptr;
    std::optional<PreviewSettings> remembered;
};
