// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpTables.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// A page read for its shape only: it loads no image, style sheet or
// background it names.
class UnloadedPage : public QTextDocument
{
public:
    UnloadedPage() { setResourceProvider([](const QUrl &) { return QVariant(); }); }

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Whether the tag name `name` is written at `at`, in any case.
bool NameAt(QStringView html, qsizetype at, QLatin1StringView name)
{
    if (html.size() - at < name.size()
        || html.mid(at, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = at + name.size();
    return end == html.size() || !html[end].isLetterOrNumber();
}

// The tags <table>, </table>, <td> and <th> as written, wherever they stand.
HelpTables CountTableTags(QStringView html)
{
    HelpTables tags;
    int depth = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        qsizetype name = at + 1;
        while (name < html.size() && html[name].isSpace())
            ++name;
        if (NameAt(html, name, QLatin1StringView("table")))
            tags.depth = std::max(tags.depth, ++depth);
        else if (name < html.size() && html[name] == u'/'
                 && NameAt(html, name + 1, QLatin1StringView("table")))
            depth = std::max(0, depth - 1);
        else if (NameAt(html, name, QLatin1StringView("td"))
                 || NameAt(html, name, QLatin1StringView("th")))
            ++tags.cells;
    }
    return tags;
}

bool Fits(const HelpTables &tables)
{
    return tables.depth <= kMaxHelpTableDepth && tables.cells <= kMaxHelpTableCells;
}

} // namespace

HelpTables MeasureHelpTables(const QString &html)
{
    UnloadedPage page;
    page.setHtml(html);
    HelpTables tables;
    // Frames with their count of enclosing tables; a list, not recursion,
    // whatever the depth.
    std::vector<std::pair<const QTextFrame *, int>> frames{{page.rootFrame(), 0}};
    while (!frames.empty()) {
        const auto [frame, depth] = frames.back();
        frames.pop_back();
        for (const QTextFrame *child : frame->childFrames()) {
            int childDepth = depth;
            if (const auto *table = qobject_cast<const QTextTable *>(child)) {
                tables.depth = std::max(tables.depth, ++childDepth);
                tables.cells += qint64(table->rows()) * table->columns();
            }
            frames.emplace_back(child, childDepth);
        }
    }
    return tables;
}

bool HelpTablesFit(const QString &html)
{
    return Fits(CountTableTags(html)) && Fits(MeasureHelpTables(html));
}

} // namespace velmora
