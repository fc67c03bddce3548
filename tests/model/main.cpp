#include "badgeanimationtest.h"
#include "columnlinetest.h"
#include "messagefiletest.h"
#include "messagerulestest.h"
#include "picturefiletest.h"
#include "testrunner.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Pictures are built as QImage, which needs a GUI application but no window.
    QGuiApplication app(argc, argv);
    return runTests<BadgeAnimationTest, ColumnLineTest, MessageRulesTest, MessageFileTest,
                    PictureFileTest>(argc, argv);
}
