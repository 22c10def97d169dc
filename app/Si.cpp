#include "Si.h"

#include "CellPainter.h"
#include "ColumnWidths.h"
#include "Controls.h"
#include "Fonts.h"
#include "StringGrid.h"
#include "TableFile.h"

#include <QLabel>

#include <functional>

TSiF *SiF = nullptr;

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 19;

} // namespace

TSiF::TSiF()
    : SubWindow("Velmora 2.1 - Система СИ", {536, 348},
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                    | Qt::WindowCloseButtonHint)
{
    setFont(PixelFont("MS Sans Serif", 11, false));
    Label1 = NewLabel(this, "Система СИ", {8, 4, 521, 23}, PixelFont("MS Sans Serif", 19, true),
                      QColor(0, 0, 128), Qt::AlignHCenter | Qt::AlignTop);
    StringGrid1 = new StringGrid(this, {0, 32, 536, 278}, kColumns, kRows);
    StringGrid1->SetDrawCell(std::bind_front(&TSiF::StringGrid1DrawCell, this));
    SpeedButton1 = new SpeedButton(this, "Закрыть", {446, 322, 85, 22},
                                   PixelFont("MS Sans Serif", 12, true), QColor(0, 0, 255));
    connect(SpeedButton1, &QToolButton::clicked, this, &TSiF::SpeedButton1Click);
    setFocusProxy(StringGrid1);
    FormCreate();
}

void TSiF::FormCreate()
{
    const auto widths = SiColumnWidths(StringGrid1->width());
    for (int col = 0; col < kColumns; ++col)
        StringGrid1->SetColWidth(col, widths[col]);
}

void TSiF::FormActivate()
{
    SubWindow::FormActivate();
    LoadTableBesideProgram(*StringGrid1, "si.txt", kColumns);
}

void TSiF::SpeedButton1Click()
{
    close();
}

void TSiF::StringGrid1DrawCell(QPainter &canvas, int col, int row, const QRect &rect,
                               bool selected)
{
    PaintCell(canvas, rect, col, row, selected, StringGrid1->Cell(col, row), GridVariant::Si);
}
