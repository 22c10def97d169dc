// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SubWindow.h"

class QLabel;
class QPainter;

namespace velmora {
class SpeedButton;
class StringGrid;
} // namespace velmora

// The table of SI units, read from "si.txt" at every opening.
class TSiF : public SubWindow
{
public:
    TSiF();

    QLabel *Label1;
    velmora::StringGrid *StringGrid1;
    velmora::SpeedButton *SpeedButton1;

    void FormCreate();
    void FormActivate() override;
    void SpeedButton1Click();
    void StringGrid1DrawCell(QPainter &canvas, int col, int row, const QRect &rect, bool selected,
                             const QString &text);
};

extern TSiF *SiF;
