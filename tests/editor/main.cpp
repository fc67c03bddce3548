/*
 * Runs the edit dialog's tests under a QApplication, which widgets need.
 */
#include "testrunner.h"
#include "tformedittest.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TFormEditTest>(argc, argv);
}
