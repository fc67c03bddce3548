#include "manualhelp.h"

#include "drawgrid.h"
#include "formmainlayout.h"
#include "helpwindow.h"
#include "keyedit.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "windowdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <vector>

ManualHelp::ManualHelp(const FormMainLayout& controls, const WindowDialogs& dialogs,
                       QWidget* window)
    : controls(controls), dialogs(dialogs), window(window)
{
}

void ManualHelp::show()
{
    const QString anchor = anchorFor(QApplication::focusWidget());
    // A dialog that runs modal blocks every other window but its own: the help becomes one of
    // its windows while it runs, so that it can be read and searched beside it.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window;
    if (!help)
        help = new HelpWindow(owner);
    else if (help->parentWidget() != owner)
        help->setParent(owner, help->windowFlags());
    help->openAt(anchor);
}

QString ManualHelp::anchorFor(const QWidget* focus) const
{
    // Anchors are the manual's headings, as the build writes them (see tools/manhtml).
    struct Topic {
        std::vector<const QWidget*> owners;
        const char* anchor;
    };
    using Owners = std::vector<const QWidget*>;
    Owners numbers;
    for (const QSpinBox* speed : controls.speedControls())
        numbers.push_back(speed);
    for (const QComboBox* mode : controls.modeControls())
        numbers.push_back(mode);
    numbers.push_back(controls.SpinEditLum);
    const auto texts = controls.textEdits();
    const std::vector<Topic> topics{
        {Owners(texts.begin(), texts.end()), "texts"},
        {Owners{controls.TntEdit5, controls.TntEdit6, controls.DrawGrid1, controls.DrawGrid2},
         "graphics"},
        {numbers, "speed-mode-and-brightness"},
        {Owners{dialogs.fonts}, "fonts"},
        {Owners{dialogs.edit}, "the-dot-editor"},
    };
    for (const Topic& topic : topics) {
        for (const QWidget* owner : topic.owners) {
            if (owner && focus && (owner == focus || owner->isAncestorOf(focus)))
                return QString::fromLatin1(topic.anchor);
        }
    }
    return {};
}
