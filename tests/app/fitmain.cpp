/*
 * Runs the fit tests in a program of their own.
 */
#include "testrunner.h"
#include "tformmainfittest.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TFormMainFitTest>(argc, argv);
}
