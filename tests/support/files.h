#pragma once
// Whole-file reads and writes for the tests' own checks of what the programs
// wrote (empty when a file cannot be read).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace kx9test {

inline QByteArray ReadFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A text file's whole content.
inline QString ReadText(const QString &path) { return QString::fromUtf8(ReadFileBytes(path)); }

inline void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace kx9test
