#include "tformedit.h"

#include "drawgrid.h"
#include "windowfont.h"

#include <QFont>
#include <QKeyEvent>
#include <QPushButton>

namespace
{
constexpr int clientWidth = 591;
constexpr int clientHeight = 208;
constexpr int fontPixels = 11;
constexpr int gridColumns = 256;
constexpr int gridRows = 7;
constexpr int cellSize = 16;
constexpr int gridLine = 1;

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry)
{
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    push->setGeometry(geometry);
    // Neither button is the default one: Enter does not end the dialog.
    push->setAutoDefault(false);
    push->setDefault(false);
    return push;
}
} // namespace

TFormEdit::TFormEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEdit"));
    setWindowTitle(QStringLiteral("Edit"));
    setFont(WindowFont::sansSerif(QStringLiteral("MS Sans Serif"), fontPixels));
    setFixedSize(clientWidth, clientHeight);

    DrawGrid = new ::DrawGrid(this);
    DrawGrid->setObjectName(QStringLiteral("DrawGrid"));
    DrawGrid->setGeometry(16, 16, 563, 140);
    DrawGrid->setColCount(gridColumns);
    DrawGrid->setRowCount(gridRows);
    DrawGrid->setCellSize(cellSize, cellSize);
    DrawGrid->setGridLineWidth(gridLine);
    DrawGrid->setBackground(Qt::black);
    DrawGrid->setHorizontalScrollBarShown(true);

    Button1 =
        button(this, QStringLiteral("Button1"), QStringLiteral("OK"), QRect(136, 168, 75, 25));
    Button2 =
        button(this, QStringLiteral("Button2"), QStringLiteral("Cancel"), QRect(336, 168, 75, 25));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(DrawGrid, Button1);
    setTabOrder(Button1, Button2);
}

void TFormEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
