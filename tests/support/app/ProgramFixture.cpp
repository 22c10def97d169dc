// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/app/ProgramFixture.h"

#include "app/Application.h"
#include "app/Forms.h"

ProgramFixture::ProgramFixture(const QString &folder) : desktop(folder)
{
    StartUp();
}

ProgramFixture::~ProgramFixture()
{
    Application.DestroyForms();
}
