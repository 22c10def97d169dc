// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngImage.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// Every pixel a different colour and, where the format has one, alpha.
QImage Pattern(QImage::Format format)
{
    QImage argb(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            argb.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, 255 - (x + y) * 4));
    }
    if (format == QImage::Format_Indexed8) {
        QImage indexed(argb.size(), QImage::Format_Indexed8);
        QList<QRgb> colors;
        for (int i = 0; i < 200; ++i)
            colors << qRgba(i, 255 - i, (i * 37) % 256, i < 100 ? 255 : i);
        indexed.setColorTable(colors);
        for (int y = 0; y < indexed.height(); ++y) {
            for (int x = 0; x < indexed.width(); ++x)
                indexed.setPixel(x, y, (x * 5 + y * 3) % colors.size());
        }
        return indexed;
    }
    return argb.convertToFormat(format);
}

} // namespace

class PngImageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void readsAsQImageDoes_data();
    void readsAsQImageDoes();
    void unreadableFileGivesNullImage_data();
    void unreadableFileGivesNullImage();

private:
    QTemporaryDir m_dir;
};

void PngImageTest::readsAsQImageDoes_data()
{
    QTest::addColumn<QString>("path");

    // Each kind of PNG Qt writes, then the program's own pictures.
    const std::pair<const char *, QImage::Format> written[] = {
        {"RGBA, alpha of every step", QImage::Format_ARGB32},
        {"RGB", QImage::Format_RGB32},
        {"palette with transparent entries", QImage::Format_Indexed8},
        {"grey", QImage::Format_Grayscale8},
        {"one bit", QImage::Format_Mono},
        {"16-bit RGBA", QImage::Format_RGBA64},
        {"16-bit grey", QImage::Format_Grayscale16},
    };
    int n = 0;
    for (const auto &[tag, format] : written) {
        const QString path = m_dir.filePath(QStringLiteral("%1.png").arg(n++));
        QVERIFY(Pattern(format).save(path, "PNG"));
        QTest::newRow(tag) << path;
    }
    QTest::newRow("program icon, RGBA") << VELMORA_APP_DIR "/icon.png";
    QTest::newRow("About picture, palette with gamma") << VELMORA_APP_DIR "/about.png";
}

void PngImageTest::readsAsQImageDoes()
{
    QFETCH(QString, path);

    const QImage expected = QImage(path, "PNG").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    const QImage read = ReadPngImage(path);
    QCOMPARE(read.format(), QImage::Format_ARGB32);
    QCOMPARE(read.size(), expected.size());
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            if (read.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(read.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))));
        }
    }
}

void PngImageTest::unreadableFileGivesNullImage_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(Pattern(QImage::Format_ARGB32).save(&buffer, "PNG"));
    }
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a picture\r\n");
    QTest::newRow("signature only") << png.left(8);
    QTest::newRow("cut in its pixels") << png.left(png.size() / 2);
    QByteArray damaged = png;
    damaged[png.size() / 2] = char(damaged[png.size() / 2] ^ 0x5a);
    QTest::newRow("pixels damaged") << damaged;
}

void PngImageTest::unreadableFileGivesNullImage()
{
    QFETCH(QByteArray, bytes);

    const QString path = m_dir.filePath(QStringLiteral("bad.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QVERIFY(ReadPngImage(path).isNull());
    QVERIFY(ReadPngImage(m_dir.filePath(QStringLiteral("missing.png"))).isNull());
}

QTEST_GUILESS_MAIN(PngImageTest)
#include "tst_png_image.moc"
