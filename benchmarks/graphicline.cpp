// Times the main window's graphic line 5: a keystroke into a nearly full line up to the
// repainted preview, and a picture pasted from the clipboard into an empty line and cut in the
// fit dialog, once small and once far larger than the line, whose cost should not grow with
// the picture.

#include "drawgrid.h"
#include "fitpicturedialog.h"
#include "keyedit.h"
#include "simulatedbackend.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "timingsummary.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

constexpr int KeyRuns = 200;
constexpr int KeyCapacity = 2044;
constexpr int NearlyFull = 2030;
constexpr int PasteCapacity = 256;
constexpr int SmallPasteRuns = 15;
constexpr int BigPasteRuns = 15;
constexpr int SmallWidth = 300;
constexpr int SmallHeight = 10;
constexpr int BigSide = 20000;
constexpr std::uint8_t AllRowsLit = 0x7F;

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration elapsed)
{
    return std::chrono::duration<double, std::micro>(elapsed).count();
}

// Counts a widget's paint events, so that a run can tell its repaint really took place.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

int fail(const char* what)
{
    std::fprintf(stderr, "bench_graphicline: %s\n", what);
    return 1;
}

// Wall time of each keystroke "A" into line 5 at NearlyFull columns; empty on failure.
std::vector<double> timeKeystrokes(TFormMain& form)
{
    PaintCounter counter;
    form.controls().DrawGrid1->viewport()->installEventFilter(&counter);
    form.controls().DrawGrid1->setColCount(KeyCapacity);
    // Lit and dark cells alike, so that the repaint draws both kinds.
    for (int i = 0; i < NearlyFull; ++i)
        form.Graphic1[i] = static_cast<std::uint8_t>(i % 0x80);
    std::vector<double> times;
    for (int run = 0; run < KeyRuns; ++run) {
        form.Graphic1Len = NearlyFull;
        form.ShowGraphicEnd1();
        form.controls().DrawGrid1->viewport()->repaint();
        QCoreApplication::processEvents();
        const int paints = counter.paints;

        const Clock::time_point start = Clock::now();
        QTest::keyClick(form.controls().TntEdit5, 'A');
        form.controls().DrawGrid1->viewport()->repaint();
        const Clock::duration elapsed = Clock::now() - start;

        if (form.Graphic1Len <= NearlyFull || counter.paints == paints)
            return {};
        times.push_back(microseconds(elapsed));
        QCoreApplication::processEvents();
    }
    return times;
}

// Wall time of each PasteBitmap1 of the clipboard's picture into an empty line of
// PasteCapacity columns; empty when a paste did not fill the line with lit columns.
std::vector<double> timePastes(TFormMain& form, int runs)
{
    form.controls().DrawGrid1->setColCount(PasteCapacity);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        form.Graphic1Len = 0;
        std::fill(form.Graphic1.begin(), form.Graphic1.end(), 0);
        const Clock::time_point start = Clock::now();
        form.PasteBitmap1();
        // A picture not 7 rows high asks first; cut, as a paste was before it asked.
        if (auto* dialog = form.findChild<FitPictureDialog*>())
            dialog->CutButton->click();
        const Clock::duration elapsed = Clock::now() - start;
        qDeleteAll(form.findChildren<FitPictureDialog*>());

        const auto end = form.Graphic1.begin() + PasteCapacity;
        if (form.Graphic1Len != PasteCapacity ||
            !std::all_of(form.Graphic1.begin(), end,
                         [](std::uint8_t c) { return c == AllRowsLit; }))
            return {};
        times.push_back(microseconds(elapsed));
        QCoreApplication::processEvents();
    }
    return times;
}

// Puts a black picture of the given size on the clipboard; false when it cannot be allocated.
bool putBlackPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull())
        return false;
    picture.fill(Qt::black);
    auto* data = new QMimeData;
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // `make bench` runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    SimulatedBackend backend;
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail("no temporary folder for the font store");
    TFormMain form(backend);
    TFormEdit edit(&form);
    TFormFonts fonts(folder.path(), &form);
    form.setDialogs(&edit, &fonts);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return fail("the main window was not exposed");
    // What reading a badge back would do; the line needs no badge to take keys.
    form.controls().PanelData->setEnabled(true);
    form.controls().TntEdit5->setFocus(Qt::OtherFocusReason);

    const std::vector<double> keystrokes = timeKeystrokes(form);
    if (keystrokes.empty())
        return fail("a keystroke drew nothing into line 5 or the preview was not repainted");
    std::printf("Keystroke \"A\" into graphic line 5 (capacity %d, %d columns used before each\n"
                "run): QTest::keyClick on TntEdit5, through the edit and the font store's\n"
                "GetGlyph, then a synchronous DrawGrid1->viewport()->repaint(); %d runs,\n"
                "offscreen platform.\n",
                KeyCapacity, NearlyFull, KeyRuns);
    const TimingSummary keystroke = TimingSummary::of(keystrokes);
    keystroke.print("keystroke", 1e-3, "ms");
    std::printf("  goal median under 1 ms: %s\n", keystroke.median < 1000 ? "met" : "missed");

    std::printf("PasteBitmap1 of a black ARGB32 picture into an empty line of %d columns, up to\n"
                "\"Cut as it is\" in the fit dialog it opens (made, with its fitted picture, in\n"
                "the time); the picture was put on the clipboard untimed; every paste was checked\n"
                "to append %d lit columns.\n",
                PasteCapacity, PasteCapacity);
    if (!putBlackPicture(SmallWidth, SmallHeight))
        return fail("the small picture could not be allocated");
    const std::vector<double> smallPastes = timePastes(form, SmallPasteRuns);
    if (smallPastes.empty())
        return fail("a paste of the small picture did not append 256 lit columns");
    const TimingSummary small = TimingSummary::of(smallPastes);
    std::printf("%d x %d, %d runs:\n", SmallWidth, SmallHeight, SmallPasteRuns);
    small.print("paste", 1e-3, "ms");

    std::printf("%d x %d, %d runs:\n", BigSide, BigSide, BigPasteRuns);
    if (putBlackPicture(BigSide, BigSide)) {
        const std::vector<double> bigPastes = timePastes(form, BigPasteRuns);
        QGuiApplication::clipboard()->clear();
        if (bigPastes.empty())
            return fail("a paste of the big picture did not append 256 lit columns");
        const TimingSummary big = TimingSummary::of(bigPastes);
        big.print("paste", 1e-3, "ms");
        std::printf("  big / small median: %.2f; goal at most 2: %s\n", big.median / small.median,
                    big.median <= 2 * small.median ? "met" : "missed");
    } else {
        std::printf("  skipped: the picture (%.1f GB) could not be allocated\n",
                    4.0 * BigSide * BigSide / 1e9);
    }
    printPeakMemory();
    return 0;
}
