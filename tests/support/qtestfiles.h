// SPDX-License-Identifier: MIT
// File helpers of the Qt tests: a whole file written or read as bytes, a stand-in URL opener.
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

// An executable script dir/name standing in for a URL opener: it writes its arguments, one
// a line, to out (whole, by a rename). False when it cannot be written or made executable.
inline bool WriteFakeOpener(const QString& dir, const QString& name, const QString& out)
{
    QFile script(dir + QLatin1Char('/') + name);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && /bin/mv '%1.tmp' '%1'\n")
                     .arg(out)
                     .toUtf8());
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
