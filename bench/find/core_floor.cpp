// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line answer: a program on Qt Core alone that reads
// a table file whole and prints its line count.
#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    const QByteArray bytes = file.readAll();
    std::printf("%d\n", int(bytes.count('\n')));
    return 0;
}
