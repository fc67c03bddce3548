/*
 * Paints a font's glyph records into one RGB image, a grid with 16 cells to a row. The render loop
 * decodes each record from the font bytes, moves the painter's origin to that slot's cell and
 * hands over to drawCell, which works in cell-local coordinates and gets its caption from labelOf.
 * The constants below fix the whole geometry, so cell and image sizes follow from them.
 */
#include "fontsheet.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace
{

constexpr int CellsPerRow = 16;
constexpr int RowCount = 7;
constexpr int Dot = 8;
constexpr int DotGap = 1;
constexpr int Pad = 6;
constexpr int LabelHeight = 16;
// With 14 stored columns this is 2 * 6 + 14 * 8 = 124 pixels.
constexpr int CellWidth = Pad * 2 + GlyphRecord::MaxWidth * Dot;
constexpr int CellHeight = Pad * 2 + LabelHeight + RowCount * Dot;

const QColor Background(24, 24, 24);
const QColor CellFrame(70, 70, 70);
const QColor LabelColor(220, 220, 220);
const QColor WarningColor(255, 90, 90);
const QColor LitColor(255, 60, 30);
const QColor DarkColor(70, 30, 25);
// Columns beyond the width are kept faint: they are stored but never shown on the badge.
const QColor BeyondLitColor(120, 70, 60);
const QColor BeyondDarkColor(36, 36, 36);

QString labelOf(int slot, const GlyphRecord& glyph)
{
    // Below 256 the slot number itself is the character; from 256 on the record's own code names
    // it, and is also printed in hex.
    const char16_t shown = slot < 256 ? static_cast<char16_t>(slot) : glyph.Code;
    // Leaves out control characters and the no-break space 0xA0, which would show nothing useful.
    const bool printable = shown >= 0x20 && !(shown >= 0x7F && shown <= 0xA0);
    QString label = QString::number(slot);
    if (printable && shown != 0x20)
        label += QStringLiteral("  ") + QChar(shown);
    if (slot >= 256)
        label += QStringLiteral(" %1").arg(glyph.Code, 4, 16, QLatin1Char('0')).toUpper();
    return label + QStringLiteral("  w%1").arg(glyph.Width);
}

} // namespace

QImage FontSheet::render(const std::array<std::uint8_t, FontSize>& font)
{
    // Rounds up so a partly filled last row still gets space: (262 + 15) / 16 = 17 rows, the last
    // holding 6 glyphs.
    const int rows = (GlyphCount + CellsPerRow - 1) / CellsPerRow;
    QImage image(CellsPerRow * CellWidth, rows * CellHeight, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont labelFont = painter.font();
    labelFont.setPixelSize(LabelHeight - 4);
    painter.setFont(labelFont);
    for (int slot = 0; slot < GlyphCount; ++slot) {
        const GlyphRecord glyph = GlyphRecord::fromBytes(
            font.data() + static_cast<std::size_t>(slot) * GlyphRecord::Size);
        // Translations accumulate, so each cell must start from the restored origin.
        painter.save();
        painter.translate((slot % CellsPerRow) * CellWidth, (slot / CellsPerRow) * CellHeight);
        drawCell(painter, slot, glyph);
        painter.restore();
    }
    return image;
}

void FontSheet::drawCell(QPainter& painter, int slot, const GlyphRecord& glyph)
{
    painter.setPen(CellFrame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, CellWidth - 1, CellHeight - 1);
    // A width above the 14 stored columns marks a damaged record; it is flagged, not followed.
    painter.setPen(glyph.Width > GlyphRecord::MaxWidth ? WarningColor : LabelColor);
    painter.drawText(QRect(Pad, Pad / 2, CellWidth - 2 * Pad, LabelHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, labelOf(slot, glyph));
    painter.setPen(Qt::NoPen);
    for (int column = 0; column < GlyphRecord::MaxWidth; ++column) {
        const bool drawn = column < glyph.drawnWidth();
        const std::uint8_t bits = glyph.Columns[static_cast<std::size_t>(column)];
        for (int row = 0; row < RowCount; ++row) {
            // Bit 6 is the top dot and bit 0 the bottom one; bit 7 is not drawn.
            const bool lit = (bits >> (RowCount - 1 - row)) & 1;
            if (drawn)
                painter.setBrush(lit ? LitColor : DarkColor);
            else
                painter.setBrush(lit ? BeyondLitColor : BeyondDarkColor);
            painter.drawEllipse(Pad + column * Dot + DotGap, Pad + LabelHeight + row * Dot + DotGap,
                                Dot - 2 * DotGap, Dot - 2 * DotGap);
        }
    }
}
