// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace velmora {

// What the windows ask of the desktop. Tests install a recording fake, so no
// real calculator, browser or dialog is started by them.
class Platform
{
public:
    virtual ~Platform() = default;

    // Fire-and-forget start of an outside program by its traditional name
    // ("calc.exe", "notepad.exe"); when nothing stands in for it, the plain
    // message box says what to install.
    virtual void StartProgram(const QString &name) = 0;
    // Opens an address in the user's browser; the outcome is ignored.
    virtual void OpenUrl(const QString &url) = 0;
    // Shows topic `context` of a help file; the outcome is ignored.
    virtual void ShowHelp(const QString &helpFile, int context) = 0;
    // The plain message box: application title, no icon, one OK button.
    virtual void MessageBox(const QString &text) = 0;
    // The application's error box: stop icon, the message already carrying
    // its final period (see ErrorBoxText).
    virtual void ErrorBox(const QString &text) = 0;
    // Folder of the running executable, ending in '/'.
    virtual QString ExecutableFolder() const = 0;
};

// The platform the program talks to, as installed by SetPlatform(): the real
// one by the program's start, a fake by a test. Without one it stops the
// program.
Platform &CurrentPlatform();
void SetPlatform(Platform *platform);

// The error box's text, by the rule of temperature/ConvertScales.h.
QString ErrorBoxText(const QString &message);

} // namespace velmora
