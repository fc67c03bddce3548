#include "testrunner.h"
#include "uploadreporttest.h"

#include <QCoreApplication>

// The tool's own rules, tested in the library without running the program.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runTests<UploadReportTest>(argc, argv);
}
