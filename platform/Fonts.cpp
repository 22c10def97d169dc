#include "Fonts.h"

#include <QStringList>

void InstallFontSubstitutes()
{
    const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("Arial", sans);
    // The symbol columns' font: DejaVu Sans, of like size, has the Greek
    // letters, superscripts and subscripts those cells need.
    QFont::insertSubstitution("Chemical_set", "DejaVu Sans");
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
