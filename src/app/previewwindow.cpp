#include "previewwindow.h"

#include "ledlook.h"
#include "ledpicture.h"
#include "ledstrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int margin = LedStrip::Margin;
constexpr int leastWidth = 320;
} // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Badge preview"));
    strip = new LedStrip(this);
    strip->setColumnCount(DefaultWidth);
    widthBox = new QSpinBox(this);
    widthBox->setObjectName(QStringLiteral("DisplayWidth"));
    widthBox->setRange(1, MaxWidth);
    widthBox->setValue(DefaultWidth);
    widthBox->setToolTip(QStringLiteral("The badge's display, in LED columns; the badge does not "
                                        "tell it"));
    auto* settings = new QHBoxLayout;
    settings->addWidget(new QLabel(QStringLiteral("Display width:"), this));
    settings->addWidget(widthBox);
    settings->addStretch();
    settings->addWidget(new QLabel(
        QStringLiteral("Texts approximate: the badge draws them with its own font."), this));
    auto* below = new QVBoxLayout;
    below->setContentsMargins(margin, 0, margin, margin);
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
        emit displayWidthChanged(columns);
    });
    setMinimumWidth(std::max(strip->minimumSizeHint().width(), leastWidth));
    next.setSingleShot(true);
    connect(&next, &QTimer::timeout, this, [this] { showFrame(frameIndex + 1); });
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

void PreviewWindow::play(std::vector<BadgeAnimation::Frame> played, int brightness,
                         int maxBrightness)
{
    frames = std::move(played);
    strip->setLitColour(LedPicture::colourOf(LedLook::lit(brightness, maxBrightness)));
    showFrame(0);
}

void PreviewWindow::showFrame(std::size_t index)
{
    next.stop();
    if (frames.empty()) {
        strip->setColumns(QByteArray(displayWidth(), '\0'));
        return;
    }
    frameIndex = index % frames.size();
    const BadgeAnimation::Frame& frame = frames[frameIndex];
    strip->setColumns(frame.columns);
    // One tick per frame, which lasts until the display changes.
    next.start(std::max(frame.durationMs, 1));
}
