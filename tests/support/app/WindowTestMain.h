// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Application.h"

#include <QtTest>

// Runs a test of the windows as the program runs them: under its own
// application, which shows an exception from a handler in the error box and
// follows the regional settings; the program does not end when a test
// closes its last window.
template <class Test>
int RunWindowTest(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

#define VELMORA_WINDOW_TEST_MAIN(Test)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        return RunWindowTest<Test>(argc, argv);                                                    \
    }
