// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/platform/FakePlatform.h"

#include <QString>

// The whole program on a recording desktop, as at its start: the four
// windows created, tables read from `folder`. The windows are destroyed and
// the desktop uninstalled when the fixture goes.
class ProgramFixture
{
public:
    explicit ProgramFixture(const QString &folder);
    ~ProgramFixture();

    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    FakePlatform desktop;
};
