// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SubWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace velmora {
class Panel;
class SpeedButton;
} // namespace velmora

// The temperature converter: a value in a first scale, its result in a second.
class TGradusF : public SubWindow
{
public:
    TGradusF();

    QLabel *Label1;
    velmora::Panel *Panel1;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    velmora::SpeedButton *SpeedButton2;
    QLabel *Label3;
    velmora::Panel *Panel2;
    QComboBox *ComboBox2;
    QLabel *Label2;
    velmora::SpeedButton *SpeedButton1;

    void FormActivate() override;
    void SpeedButton2Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SetResult(const QString &text);
};

extern TGradusF *GradusF;
