#pragma once

// One state that settings_writer stores: a counter and a second key derived from it, padded to a few KiB,
// so that a reader can tell a complete state from a torn or mixed one.

#include <QString>
#include <cstdint>
#include <optional>

namespace settings_state {

inline const QString kCounterKey = QStringLiteral("counter");
inline const QString kCheckKey = QStringLiteral("check");

// Brings the file to a few KiB, so a write takes several blocks and a kill can land inside it.
constexpr int kPaddingBytes = 3000;

[[nodiscard]] inline std::uint64_t digest(const QString& writer, std::uint64_t counter)
{
    // FNV-1a over the writer's name and the counter.
    std::uint64_t hash = 14695981039346656037ULL;
    const QByteArray bytes = writer.toUtf8() + ':' + QByteArray::number(counter);
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

// The value under kCheckKey: writer:counter:digest:padding, the padding also derived from the digest.
[[nodiscard]] inline QString checkValue(const QString& writer, std::uint64_t counter)
{
    const QString hex = QString::number(digest(writer, counter), 16);
    QString padding;
    padding.reserve(kPaddingBytes + hex.size());
    while (padding.size() < kPaddingBytes) {
        padding += hex;
    }
    return writer + u':' + QString::number(counter) + u':' + hex + u':' + padding;
}

struct State {
    QString writer;
    std::uint64_t counter = 0;
};

// The state that the two values stand for, or nothing when they do not belong together.
[[nodiscard]] inline std::optional<State> decode(const std::optional<QString>& counter,
                                                 const std::optional<QString>& check)
{
    if (!counter || !check) {
        return std::nullopt;
    }
    bool ok = false;
    const std::uint64_t n = counter->toULongLong(&ok);
    const qsizetype colon = check->indexOf(u':');
    if (!ok || colon <= 0) {
        return std::nullopt;
    }
    State state{check->left(colon), n};
    if (*check != checkValue(state.writer, n)) {
        return std::nullopt;
    }
    return state;
}

} // namespace settings_state
