#include "previewwindow.h"

#include "ledcolumn.h"
#include "ledlook.h"
#include "ledpicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int margin = 8;

// Column `column` of `columns`; a dark one beyond their end.
std::uint8_t columnAt(const QByteArray& columns, int column)
{
    return column < columns.size() ? static_cast<std::uint8_t>(columns[column]) : 0;
}
} // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("Badge preview"));
    widthBox = new QSpinBox(this);
    widthBox->setObjectName(QStringLiteral("DisplayWidth"));
    widthBox->setRange(1, MaxWidth);
    widthBox->setValue(DefaultWidth);
    widthBox->setToolTip(tr("The badge's display, in LED columns; the badge does not "
                            "tell it"));
    note = new QLabel(tr("Texts approximate: the badge draws them with its own font."), this);
    auto* settings = new QHBoxLayout;
    settings->addWidget(new QLabel(tr("Display width:"), this));
    settings->addWidget(widthBox);
    settings->addStretch();
    settings->addWidget(note);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, LedColumn::Rows * Cell + 2 * margin, margin, margin);
    layout->addLayout(settings);
    connect(widthBox, &QSpinBox::valueChanged, this, [this](int columns) {
        setMinimumWidth(std::max(columns * Cell + 2 * margin, 320));
        describe();
        emit displayWidthChanged(columns);
    });
    setMinimumWidth(std::max(DefaultWidth * Cell + 2 * margin, 320));
    describe();
    widthBox->setAccessibleName(tr("Display width"));
    widthBox->setAccessibleDescription(tr("LED columns, 1 to %1").arg(MaxWidth));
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

void PreviewWindow::play(std::vector<BadgeAnimation::Frame> played, int brightness,
                         int maxBrightness)
{
    frames = std::move(played);
    lit = LedPicture::colourOf(LedLook::lit(brightness, maxBrightness));
    update(matrixRect());
    describe();
    showFrame(0);
}

void PreviewWindow::describe()
{
    setAccessibleDescription(
        frames.empty()
            ? tr("The badge's LED display, %1 columns: dark, no message to play")
                  .arg(displayWidth())
            : tr("The badge's LED display, %1 columns: plays the messages as the badge will")
                  .arg(displayWidth()));
}

void PreviewWindow::showFrame(std::size_t index)
{
    next.stop();
    if (frames.empty()) {
        current = QByteArray(displayWidth(), '\0');
        update(matrixRect());
        return;
    }
    frameIndex = index % frames.size();
    const QByteArray& columns = frames[frameIndex].columns;
    // Only the columns that change are painted again.
    for (int column = 0; column < std::max(columns.size(), current.size()); ++column) {
        if (columnAt(columns, column) != columnAt(current, column))
            update(QRect(margin + column * Cell, margin, Cell, LedColumn::Rows * Cell));
    }
    current = columns;
    next.start(std::max(frames[frameIndex].durationMs, 1));
}

QRect PreviewWindow::matrixRect() const
{
    return QRect(margin, margin, displayWidth() * Cell, LedColumn::Rows * Cell);
}

void PreviewWindow::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (litLed.isNull() || litLed.devicePixelRatio() != ratio || ledsLit != lit) {
        litLed = LedPicture::led(lit, Cell, ratio);
        darkLed = LedPicture::led(LedPicture::colourOf(LedLook::Dark), Cell, ratio);
        ledsLit = lit;
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    for (int column = 0; column < displayWidth(); ++column) {
        const QRect strip(margin + column * Cell, margin, Cell, LedColumn::Rows * Cell);
        if (!strip.intersects(event->rect()))
            continue;
        const std::uint8_t bits = columnAt(current, column);
        for (int row = 0; row < LedColumn::Rows; ++row)
            painter.drawPixmap(strip.x(), margin + row * Cell,
                               LedColumn::lights(bits, row) ? litLed : darkLed);
    }
}
