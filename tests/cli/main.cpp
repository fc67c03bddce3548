#include "clitest.h"
#include "fakehidtest.h"
#include "testrunner.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runTests<FakeHidTest, CliTest>(argc, argv);
}
