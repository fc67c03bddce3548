// The yardstick for the window's start-up: a window of the same size with the same kinds and
// numbers of controls as the main window, a menu bar, and two hidden dialogs like its editors,
// without any logic, device access, font store or fonts of its own.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

namespace
{
// One row per message. The last starts at 40 + 40 * 5 = 240 and its 26 pixel spin box ends at 266,
// inside the data frame's height of 281.
constexpr int rows = 6;

// The dialog owns what is made here and deletes it. For a height of 208 the grid spans 8 to 156
// and the buttons 168 to 193, so the two never overlap.
void fillDialog(QDialog& dialog, int width, int height)
{
    dialog.setFixedSize(width, height);
    auto* grid = new QTableWidget(7, 16, &dialog);
    grid->setGeometry(8, 8, width - 16, height - 60);
    for (int index = 0; index < 2; ++index)
        (new QPushButton(QStringLiteral("Button"), &dialog))
            ->setGeometry(8 + 90 * index, height - 40, 75, 25);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    // A menu bar like the main window's: four menus of a few items.
    auto* menuBar = new QMenuBar(&window);
    // A native menu bar may be moved out of the window by the desktop; the heights below count on
    // it staying inside.
    menuBar->setNativeMenuBar(false);
    for (const char* title : {"&File", "&Badge", "F&onts", "&Help"}) {
        QMenu* menu = menuBar->addMenu(QString::fromLatin1(title));
        // Entries 0 to 3 get the keys F2 to F5.
        for (int entry = 0; entry < 4; ++entry)
            menu->addAction(QStringLiteral("Item %1").arg(entry), QKeySequence(Qt::Key_F2 + entry));
    }
    // No layout manages the window, so the bar is sized by hand, and only now that its menus are
    // in, as its size hint depends on them. The window's height and the client area's top follow
    // from it.
    menuBar->setGeometry(0, 0, 672, menuBar->sizeHint().height());
    window.setFixedSize(672, 389 + menuBar->height());
    auto* client = new QWidget(&window);
    client->setGeometry(0, menuBar->height(), 672, 389);

    auto* data = new QFrame(client);
    data->setGeometry(16, 16, 641, 281);
    data->setFrameStyle(QFrame::Box | QFrame::Sunken);
    for (const auto& [caption, x, width] :
         {std::tuple{"Messages", 56, 385}, std::tuple{"Speed", 440, 81},
          std::tuple{"Show Mode", 520, 97}})
        (new QLabel(QString::fromLatin1(caption), data))->setGeometry(x, 16, width, 16);
    // A new pixmap's content is undefined until it is filled. All six labels share this one.
    QPixmap icon(32, 32);
    icon.fill(Qt::white);
    for (int row = 0; row < rows; ++row) {
        const int y = 40 + 40 * row;
        auto* image = new QLabel(data);
        image->setPixmap(icon);
        image->setGeometry(18, y - 3, 32, 32);
        (new QLineEdit(data))->setGeometry(56, y, 385, 25);
        // Rows 4 and 5 get a scroll area exactly over their line edit; made later, it is stacked
        // on top.
        if (row >= 4) {
            auto* preview = new QScrollArea(data);
            preview->setGeometry(56, y, 385, 25);
        }
        auto* speed = new QSpinBox(data);
        speed->setGeometry(464, y, 33, 26);
        speed->setRange(1, 9);
        auto* mode = new QComboBox(data);
        mode->setGeometry(520, y, 100, 24);
        mode->addItems({QStringLiteral("move"), QStringLiteral("flash then move"),
                        QStringLiteral("scroll up"), QStringLiteral("scroll down"),
                        QStringLiteral("flash"), QStringLiteral("freeze")});
    }

    auto* send = new QFrame(client);
    send->setGeometry(16, 312, 641, 60);
    send->setFrameStyle(QFrame::Box | QFrame::Sunken);
    (new QProgressBar(send))->setGeometry(24, 22, 417, 17);
    (new QLabel(QStringLiteral("Lum"), send))->setGeometry(448, 24, 41, 16);
    (new QSpinBox(send))->setGeometry(496, 19, 33, 26);
    (new QPushButton(QStringLiteral("&Send"), send))->setGeometry(544, 19, 75, 25);
    (new QLabel(QStringLiteral("No badge"), &window))->setGeometry(16, 373, 641, 16);

    auto* menu = new QMenu(&window);
    for (const char* item : {"&Clear", "Manual &Edit", "Paste &Text", "Paste &Bitmap"})
        menu->addAction(QString::fromLatin1(item));
    // Setting the interval does not start the timer, so it costs its creation and no wake-ups.
    QTimer timer;
    timer.setInterval(5000);

    // Declared after the window, the dialogs are destroyed before it and leave its list of
    // children, so the window does not delete objects that live on the stack.
    QDialog bitmapEditor(&window);
    fillDialog(bitmapEditor, 591, 208);
    QDialog fontEditor(&window);
    fillDialog(fontEditor, 405, 199);

    // Showing the window shows the child widgets made so far; the dialogs and the context menu are
    // windows of their own and stay hidden.
    window.show();
    return app.exec();
}
