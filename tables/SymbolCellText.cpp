#include "SymbolCellText.h"

std::vector<TextLine> LayOutSymbolText(const QString &text, const QRect &cell)
{
    // Seldom installed; DejaVu Sans then stands in (InstallFontSubstitutes).
    QFont font(QStringLiteral("Chemical_set"));
    font.setPixelSize(13);
    return LayOutText(text, font, Qt::AlignHCenter, cell);
}
