#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes a fixture file, or stops the test run when it cannot.
void WriteFile(const QString &path, const QByteArray &bytes);

// Writes a table file as users keep them: Windows-1251 text, CR LF line ends.
void WriteTable(const QString &path, const QStringList &lines);
