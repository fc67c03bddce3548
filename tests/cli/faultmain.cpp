#include "clifaulttest.h"
#include "testrunner.h"

#include <QCoreApplication>

// A program of its own, so that its long waits run beside the other tests.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runTests<CliFaultTest>(argc, argv);
}
