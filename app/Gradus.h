// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SubWindow.h"

class QAction;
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
    // The whole result to the clipboard, not just what the label has room for.
    void CopyResult();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetResult(const QString &text);

    QAction *m_copyResult;
};

extern TGradusF *GradusF;
