#pragma once

#include "SubWindow.h"

class QLabel;
class QPainter;
class SpeedButton;
class StringGrid;

// The table of SI units, read from "si.txt" at every opening.
class TSiF : public SubWindow
{
public:
    TSiF();

    QLabel *Label1;
    StringGrid *StringGrid1;
    SpeedButton *SpeedButton1;

    void FormCreate();
    void FormActivate() override;
    void SpeedButton1Click();
    void StringGrid1DrawCell(QPainter &canvas, int col, int row, const QRect &rect, bool selected);
};

extern TSiF *SiF;
