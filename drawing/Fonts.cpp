#include "drawing/Fonts.h"

#include <QStringList>

namespace velmora {

void InstallFontSubstitutes()
{
    const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
    QFont::insertSubstitutions(kSansSerif, sans);
    QFont::insertSubstitutions(kArial, sans);
    // DejaVu Sans, of like size, has the Greek letters, superscripts and
    // subscripts the symbol columns need.
    QFont::insertSubstitution(kSymbolFont, "DejaVu Sans");
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace velmora
