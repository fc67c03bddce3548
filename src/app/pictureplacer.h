#pragma once

#include <QCoreApplication>

#include <QString>

class GraphicLine;
class QImage;
class QMimeData;
class QWidget;
struct FormMainLayout;

// A picture put on message 5 or 6, pasted, dropped or opened: one not 7 rows high is first shown
// in the fit dialog, fitted to them or cut as the user chooses; what was cut is named.
class PicturePlacer
{
    Q_DECLARE_TR_FUNCTIONS(PicturePlacer)

public:
    PicturePlacer(const FormMainLayout& controls, QWidget* window);

    // `path` is the picture's file, if it came as one.
    void place(GraphicLine& line, int message, const QImage& picture, const QString& path);
    void placeFile(GraphicLine& line, int message, const QString& path);
    // A picture, or a picture file, dropped on the line. False for a local file that is no
    // picture (a message file): the caller opens it.
    bool drop(GraphicLine& line, int message, const QMimeData& data);

private:
    void cut(GraphicLine& line, int message, const QImage& picture, const QString& path);

    const FormMainLayout& controls;
    QWidget* window;
};
