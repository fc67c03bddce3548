#include "queuedinputtest.h"
#include "terminationsignalstest.h"
#include "testrunner.h"
#include "tformmainbadgetest.h"
#include "tformmaindevicetest.h"
#include "tformmaingraphictest.h"
#include "tformmaintest.h"
#include "tformmaintexttest.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TFormMainTest, TFormMainDeviceTest, TFormMainTextTest, TFormMainBadgeTest,
                    TFormMainGraphicTest, QueuedInputTest, TerminationSignalsTest>(argc, argv);
}
