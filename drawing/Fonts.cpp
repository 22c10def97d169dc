// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace velmora {

namespace {

QStringList StandIns(const QString &family)
{
    if (family.compare(QLatin1String(kSansSerif), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String(kArial), Qt::CaseInsensitive) == 0)
        return {"Liberation Sans", "Arimo", "DejaVu Sans"};
    if (family.compare(QLatin1String(kSymbolFont), Qt::CaseInsensitive) == 0)
        return {"DejaVu Sans"};
    return {};
}

} // namespace

QStringList FontFamilies(const QString &family, const QStringList &installed)
{
    QStringList families = StandIns(family);
    if (families.isEmpty() || installed.contains(family, Qt::CaseInsensitive))
        families.prepend(family);
    return families;
}

QStringList FontFamilies(const QString &family)
{
    // Without a GUI there is no font database to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return FontFamilies(family, {});
    // Asked at every cell painted; fonts installed meanwhile count from the next start.
    static const QStringList installed = QFontDatabase::families();
    static QHash<QString, QStringList> known;
    auto found = known.constFind(family);
    if (found == known.cend())
        found = known.insert(family, FontFamilies(family, installed));
    return *found;
}

void InstallFontSubstitutes()
{
    for (const char *family : {kSansSerif, kArial, kSymbolFont})
        QFont::insertSubstitutions(family, StandIns(family));
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setFamilies(FontFamilies(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace velmora
