#pragma once

#include <QTest>

template <typename TestClass> int runTest(int argc, char** argv)
{
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

// Runs the test classes of one area in the given order; the result counts the failed tests.
template <typename... TestClasses> int runTests(int argc, char** argv)
{
    int failed = 0;
    ((failed += runTest<TestClasses>(argc, argv)), ...);
    return failed;
}
