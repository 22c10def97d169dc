#pragma once

#include "SubWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class Panel;
class SpeedButton;

// The temperature converter: a value in a first scale, its result in a second.
class TGradusF : public SubWindow
{
public:
    TGradusF();

    QLabel *Label1;
    Panel *Panel1;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    SpeedButton *SpeedButton2;
    QLabel *Label3;
    Panel *Panel2;
    QComboBox *ComboBox2;
    QLabel *Label2;
    SpeedButton *SpeedButton1;

    void FormActivate() override;
    void SpeedButton2Click();
    void SpeedButton1Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetResult(const QString &text);
};

extern TGradusF *GradusF;

// Reads and writes numbers with the decimal separator of the user's
// regional settings (LC_ALL, LC_NUMERIC, LANG); '.' when it is not one
// plain character.
void UseSystemDecimalSeparator();
