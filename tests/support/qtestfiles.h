// SPDX-License-Identifier: MIT
// File helpers of the Qt tests: a whole file written or read as bytes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Replaces the file with bytes; false when it cannot be opened or fully written, so the
// caller's QVERIFY stops the test.
inline bool WriteFileBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The whole file; a null QByteArray when it cannot be read.
inline QByteArray ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
