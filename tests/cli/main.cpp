#include "cliscripttest.h"
#include "clitest.h"
#include "fakehidtest.h"
#include "testrunner.h"
#include "windowclitest.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The window is built beside the tool for the test that compares the two.
    QApplication app(argc, argv);
    return runTests<FakeHidTest, CliTest, CliScriptTest, WindowCliTest>(argc, argv);
}
