#include "pictureplacer.h"

#include "fitpicturedialog.h"
#include "formmainlayout.h"
#include "graphicline.h"
#include "ledcolumn.h"
#include "picturefile.h"
#include "statusline.h"

#include <QFrame>
#include <QImage>
#include <QMimeData>
#include <QUrl>

PicturePlacer::PicturePlacer(const FormMainLayout& controls, QWidget* window)
    : controls(controls), window(window)
{
}

void PicturePlacer::place(GraphicLine& line, int message, const QImage& picture,
                          const QString& path)
{
    if (picture.height() == LedColumn::Rows) {
        cut(line, message, picture, path);
        return;
    }
    auto* dialog = new FitPictureDialog(picture, message, line.freeColumns(), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        dialog, &QDialog::accepted, window, [this, dialog, &line, message, picture, path] {
            // The badge may have gone while the dialog was open, and the line with it.
            if (!controls.PanelData->isEnabled()) {
                controls.Status->showNote(tr("The picture was not placed: the badge went."));
                return;
            }
            if (dialog->choice() == FitPictureDialog::Choice::Cut) {
                cut(line, message, picture, path);
                return;
            }
            line.pasteColumns(dialog->fittedColumns());
            const QString note =
                dialog->cutNote(path.isEmpty() ? tr("the picture") : PictureFile::nameOf(path));
            if (!note.isEmpty())
                controls.Status->showNote(note);
            line.showCaret();
        });
    dialog->open();
}

void PicturePlacer::cut(GraphicLine& line, int message, const QImage& picture, const QString& path)
{
    if (path.isEmpty()) {
        if (!line.paste(picture))
            controls.Status->showNote(line.fullNote(message));
    } else {
        // Decoded again in part: the file may be too large to decode whole.
        QString warning;
        QString error;
        if (!line.pasteFile(path, warning, error)) {
            controls.Status->showFileProblem(error);
            return;
        }
        if (!warning.isEmpty())
            controls.Status->showNote(warning);
    }
    line.showCaret();
}

void PicturePlacer::placeFile(GraphicLine& line, int message, const QString& path)
{
    // A picture too large to decode whole, or no picture at all, is cut: that names the fault.
    QImage picture;
    QString error;
    if (PictureFile::readWhole(path, picture, error))
        place(line, message, picture, path);
    else
        cut(line, message, {}, path);
}

bool PicturePlacer::drop(GraphicLine& line, int message, const QMimeData& data)
{
    if (data.hasImage()) {
        place(line, message, qvariant_cast<QImage>(data.imageData()), {});
        return true;
    }
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return true;
    const QString path = urls.first().toLocalFile();
    // A message file dropped here fills the whole window: the caller opens it.
    if (!PictureFile::isPicture(path))
        return false;
    placeFile(line, message, path);
    return true;
}
