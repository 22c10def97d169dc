// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SubWindow.h"

class QLabel;

namespace velmora {
class SpeedButton;
} // namespace velmora

// Who made the program and where to find them.
class TAboutF : public SubWindow
{
public:
    TAboutF();

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    velmora::SpeedButton *SpeedButton1;

    void SpeedButton1Click();
    // Opens whatever address Label5 shows at the moment of the click.
    void Label5Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TAboutF *AboutF;

// The maker's lines; a real home page and mailbox replace them here.
inline constexpr const char *kMakerLine = "The Velmora Project";
inline constexpr const char *kHomePage = "https://velmora.example.org/";
inline constexpr const char *kEmail = "info@velmora.example.org";
