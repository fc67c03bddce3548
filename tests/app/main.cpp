#include "terminationsignalstest.h"
#include "testrunner.h"
#include "tformmaindevicetest.h"
#include "tformmaintest.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TFormMainTest, TFormMainDeviceTest, TerminationSignalsTest>(argc, argv);
}
