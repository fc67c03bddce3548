#include "batchtest.h"
#include "testrunner.h"

#include <QCoreApplication>

// A program of its own: its desks wait for badges to come and go, beside the other tests.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runTests<BatchTest>(argc, argv);
}
