#pragma once

#include "app/wait_for.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Lets GoogleTest print QStrings in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace testing_support {

[[nodiscard]] inline QString dataPath(const char* name)
{
    return QStringLiteral(DATA_DIR "/") + QString::fromUtf8(name);
}

[[nodiscard]] inline QByteArray readData(const char* name)
{
    QFile f(dataPath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// Runs a task to completion on the event loop and hands back its result.
template <typename T> T run(QCoro::Task<T> task)
{
    return vantrel::waitFor(std::move(task));
}

} // namespace testing_support
