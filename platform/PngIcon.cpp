// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngIcon.h"

#include "platform/PngImage.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace velmora {

namespace {

struct Picture
{
    int side;
    QString path;
    QPixmap read = {};
    bool tried = false;
};

class PngIconEngine : public QIconEngine
{
public:
    explicit PngIconEngine(std::shared_ptr<QList<Picture>> pictures)
        : m_pictures(std::move(pictures))
    {
    }

    QIconEngine *clone() const override { return new PngIconEngine(m_pictures); }

    QString key() const override { return QStringLiteral("velmora-png"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Picture &picture : *m_pictures)
            sizes << QSize(picture.side, picture.side);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const Picture *best = Nearest(size);
        if (!best)
            return {};
        const int side = std::min({best->side, size.width(), size.height()});
        return {side, side};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        Picture *best = Nearest(size);
        if (!best)
            return {};
        if (!best->tried) {
            best->tried = true;
            best->read = QPixmap::fromImage(ReadPngImage(best->path));
        }
        if (best->read.isNull() || best->read.size() == size)
            return best->read;
        return best->read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        painter->drawPixmap(rect, shown);
    }

    bool isNull() override { return m_pictures->isEmpty(); }

private:
    // The smallest picture at least as large as `size`, else the largest.
    Picture *Nearest(const QSize &size)
    {
        const int wanted = std::max(size.width(), size.height());
        Picture *best = nullptr;
        for (Picture &picture : *m_pictures) {
            if (!best || (best->side < wanted ? picture.side > best->side
                                              : picture.side >= wanted && picture.side < best->side))
                best = &picture;
        }
        return best;
    }

    // Shared by the copies QIcon makes, so a picture is read once for all.
    std::shared_ptr<QList<Picture>> m_pictures;
};

} // namespace

QIcon PngIcon(const QList<std::pair<int, QString>> &pictures)
{
    auto all = std::make_shared<QList<Picture>>();
    for (const auto &[side, path] : pictures)
        all->append({side, path});
    return QIcon(new PngIconEngine(std::move(all)));
}

} // namespace velmora
