// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CodataLink.h"

#include <QFile>

namespace velmora {

namespace {

std::optional<CodataLink::Source> SourceNamed(const QString &name)
{
    static const std::pair<const char *, CodataLink::Source> kSources[] = {
        {"codata", CodataLink::Source::Codata}, {"derived", CodataLink::Source::Derived},
        {"iau", CodataLink::Source::Iau},       {"defined", CodataLink::Source::Defined},
        {"math", CodataLink::Source::Math},
    };
    for (const auto &[text, source] : kSources) {
        if (name == QLatin1String(text))
            return source;
    }
    return std::nullopt;
}

} // namespace

std::optional<QList<CodataLink>> ParseCodataLinks(const QString &text)
{
    QList<CodataLink> links;
    for (const QString &line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 7)
            return std::nullopt;
        const std::optional<CodataLink::Source> source = SourceNamed(fields[4]);
        if (!source)
            return std::nullopt;
        links.append({fields[0], fields[1], fields[2], fields[3], *source, fields[5], fields[6]});
    }
    return links;
}

QList<CodataLink> ShippedCodataLinks()
{
    QFile file(QStringLiteral(":/tables/CodataLink.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseCodataLinks(QString::fromUtf8(file.readAll())).value_or(QList<CodataLink>());
}

} // namespace velmora
