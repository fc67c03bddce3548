/*
 * Runs the main window's test classes, and those for queued input and termination signals, in one
 * program. The QApplication is made first because widgets cannot exist without it, and the result
 * of runTests() becomes the exit code.
 */
#include "queuedinputtest.h"
#include "terminationsignalstest.h"
#include "testrunner.h"
#include "tformmainbadgetest.h"
#include "tformmaindevicetest.h"
#include "tformmainfaulttest.h"
#include "tformmainfiletest.h"
#include "tformmaingraphictest.h"
#include "tformmainstatustest.h"
#include "tformmaintest.h"
#include "tformmaintexttest.h"
#include "tformmainunsenttest.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TFormMainTest, TFormMainDeviceTest, TFormMainTextTest, TFormMainBadgeTest,
                    TFormMainGraphicTest, TFormMainFaultTest, TFormMainStatusTest,
                    TFormMainFileTest, TFormMainUnsentTest, QueuedInputTest,
                    TerminationSignalsTest>(argc, argv);
}
