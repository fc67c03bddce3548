#include "tformedittest.h"

#include <QApplication>
#include <QTest>

// Runs every test class of this area; the exit status counts the failed ones.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TFormEditTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
