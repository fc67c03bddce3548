#include "previewwindow.h"

#include "ledlook.h"
#include "ledpicture.h"
#include "ledstrip.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int margin = LedStrip::Margin;
constexpr int leastWidth = 320;
// An activation this soon after showing is the platform's, not the user's.
constexpr int platformActivationMs = 500;
} // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("Badge preview"));
    // F6 shows it beside the main window, whose focus stays where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    strip = new LedStrip(this);
    strip->setColumnCount(DefaultWidth);
    playing = new QLabel(this);
    playing->setObjectName(QStringLiteral("PlayingMessage"));
    // A long text is cut by the label rather than widening the window.
    playing->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Its line is kept while it is empty, so that the LEDs never move.
    playing->setMinimumHeight(playing->fontMetrics().height());
    // First in the focus chain, so that the window, once reached, takes Space at once.
    pause = new QPushButton(tr("&Pause"), this);
    pause->setObjectName(QStringLiteral("PausePreview"));
    pause->setAccessibleName(tr("Pause the preview"));
    pause->setCheckable(true);
    connect(pause, &QPushButton::toggled, this, &PreviewWindow::setPaused);
    new QShortcut(QKeySequence(Qt::Key_Space), this, pause, &QPushButton::toggle);
    widthBox = new QSpinBox(this);
    widthBox->setObjectName(QStringLiteral("DisplayWidth"));
    widthBox->setRange(1, MaxWidth);
    widthBox->setValue(DefaultWidth);
    widthBox->setToolTip(tr("The badge's display, in LED columns; the badge does not "
                            "tell it"));
    widthBox->setAccessibleName(tr("Display width"));
    widthBox->setAccessibleDescription(tr("LED columns, 1 to %1").arg(MaxWidth));
    auto* settings = new QHBoxLayout;
    settings->addWidget(new QLabel(tr("Display width:"), this));
    settings->addWidget(widthBox);
    settings->addWidget(pause);
    settings->addStretch();
    settings->addWidget(
        new QLabel(tr("Texts approximate: the badge draws them with its own font."), this));
    auto* below = new QVBoxLayout;
    below->setContentsMargins(margin, 0, margin, margin);
    below->addWidget(playing);
    below->addLayout(settings);
    // The strip takes the window's whole width and its spare height, and centres the LEDs there.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip, 1);
    layout->addLayout(below);
    connect(widthBox, &QSpinBox::valueChanged, this, [this](int columns) {
        strip->setColumnCount(columns);
        setMinimumWidth(std::max(strip->minimumSizeHint().width(), leastWidth));
        describe();
        emit displayWidthChanged(columns);
    });
    setMinimumWidth(std::max(strip->minimumSizeHint().width(), leastWidth));
    describe();
    next.setSingleShot(true);
    connect(&next, &QTimer::timeout, this, [this] { showFrame(frameIndex + 1); });
}

void PreviewWindow::showBeside(QWidget* active)
{
    handBackTo = active;
    shownAt.start();
    show();
}

bool PreviewWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && handBackTo &&
        !shownAt.hasExpired(platformActivationMs)) {
        handBackTo->activateWindow();
        handBackTo = nullptr;
    }
    return QWidget::event(event);
}

int PreviewWindow::displayWidth() const
{
    return widthBox->value();
}

void PreviewWindow::setDisplayWidth(int columns)
{
    widthBox->setValue(columns);
}

const QByteArray& PreviewWindow::shown() const
{
    return strip->columns();
}

QRect PreviewWindow::matrixRect() const
{
    return strip->matrixRect().translated(strip->pos());
}

void PreviewWindow::play(BadgePreview::Played frames, QStringList names, int brightness,
                         int maxBrightness)
{
    played = std::move(frames);
    titles = std::move(names);
    strip->setLitColour(LedPicture::colourOf(LedLook::lit(brightness, maxBrightness)));
    describe();
    showFrame(0);
}

void PreviewWindow::describe()
{
    strip->setAccessibleDescription(
        played.frames.empty()
            ? tr("The badge's LED display, %1 columns: dark, no message to play")
                  .arg(displayWidth())
            : tr("The badge's LED display, %1 columns: plays the messages as the badge will")
                  .arg(displayWidth()));
}

bool PreviewWindow::isPaused() const
{
    return pause->isChecked();
}

void PreviewWindow::setPaused(bool paused)
{
    pause->setChecked(paused);
    if (paused)
        hold();
    else if (isVisible())
        resume();
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!isPaused())
        resume();
}

void PreviewWindow::hideEvent(QHideEvent* event)
{
    // Closed or minimised, nothing is seen to change.
    hold();
    QWidget::hideEvent(event);
}

void PreviewWindow::hold()
{
    if (!next.isActive())
        return;
    heldLeftMs = std::max(next.remainingTime(), 1);
    next.stop();
}

void PreviewWindow::resume()
{
    if (played.frames.empty() || next.isActive())
        return;
    next.start(heldLeftMs > 0 ? heldLeftMs : std::max(played.frames[frameIndex].durationMs, 1));
    heldLeftMs = 0;
}

void PreviewWindow::showFrame(std::size_t index)
{
    next.stop();
    if (played.frames.empty()) {
        strip->setColumns(QByteArray(displayWidth(), '\0'));
        name(tr("Nothing to play: every message is empty"));
        return;
    }
    frameIndex = index % played.frames.size();
    const BadgeAnimation::Frame& frame = played.frames[frameIndex];
    strip->setColumns(frame.columns);
    name(titles.value(played.slotOfFrame[frameIndex]));
    // One tick per frame, which lasts until the display changes; none while it is not seen.
    heldLeftMs = 0;
    if (!isPaused() && isVisible())
        next.start(std::max(frame.durationMs, 1));
}

void PreviewWindow::name(const QString& title)
{
    if (title == playing->text())
        return;
    playing->setText(title);
    playing->setAccessibleName(title);
    // A screen reader hears the new message as it begins.
    QAccessibleEvent told(playing, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&told);
}
