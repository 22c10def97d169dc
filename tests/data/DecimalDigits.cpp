// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/data/DecimalDigits.h"

#include <QFile>
#include <QRegularExpression>

Decimal ParseDecimal(QString text)
{
    Decimal decimal;
    text.remove(u' ');
    decimal.truncated = text.contains(QStringLiteral("..."));
    text.remove(QStringLiteral("..."));
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    int power = 0;
    if (e >= 0) {
        power = text.mid(e + 1).toInt();
        text.truncate(e);
    }
    if (text.startsWith(u'-')) {
        decimal.negative = true;
        text.remove(0, 1);
    }
    qsizetype point = text.indexOf(u'.');
    if (point < 0)
        point = text.size();
    const QString all = text.left(point) + text.mid(point + 1);
    qsizetype first = 0;
    while (first < all.size() && all[first] == u'0')
        ++first;
    decimal.digits = all.mid(first);
    decimal.exponent = power + int(point) - int(first) - 1;
    return decimal;
}

QString DecimalText(const Decimal &d)
{
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += d.digits + QStringLiteral(" x10^") + QString::number(d.exponent);
    if (d.truncated)
        text += QStringLiteral(" (truncated)");
    return text;
}

QHash<QString, ReferenceValue> ReadReferenceValues(const QString &path)
{
    QHash<QString, ReferenceValue> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    static const QRegularExpression columnGap(QStringLiteral(" {2,}"));
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(columnGap);
        if (fields.size() >= 3)
            values.insert(fields[0], {fields[1], fields[2], fields.value(3)});
    }
    return values;
}
