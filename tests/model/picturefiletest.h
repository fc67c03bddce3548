#pragma once

#include <QObject>

// Picture files read for a graphic message: the same columns as a pasted picture in every pixel
// format, a huge picture cut to what lands with a note that says so, and files that cannot be
// read refused with the reason, and no header makes a read cost more than the pixel budget.
class PictureFileTest : public QObject
{
    Q_OBJECT
private slots:
    void sameColumnsAsAPaste_data();
    void sameColumnsAsAPaste();
    void hugePngIsCut();
    void interlacedPngIsReadThroughItsPasses();
    void pictureBudget_data();
    void pictureBudget();
    void unreadableFileSaysWhy_data();
    void unreadableFileSaysWhy();
    void fitted_data();
    void fitted();
    void fittedFileIsCutWithANote();
};
