#pragma once

// The texts of a gettext file as translators wrote them, so that a test can compare the built tables with
// the translations themselves rather than with a copy.
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace testing_support {

// Each singular entry's context to its text: msgstr, or msgid where msgstr is empty (as in the template,
// which holds the English).
[[nodiscard]] inline std::map<QString, QString> poTexts(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    std::map<QString, QString> texts;
    QString context;
    QString id;
    QString str;
    QString* into = nullptr;
    const auto flush = [&] {
        if (!context.isEmpty()) {
            texts[context] = str.isEmpty() ? id : str;
        }
        context.clear();
        id.clear();
        str.clear();
        into = nullptr;
    };
    const auto unquote = [](QStringView quoted) {
        QString out;
        const QStringView inner = quoted.trimmed().sliced(1).chopped(1);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] == u'\\' && i + 1 < inner.size()) {
                const QChar c = inner[++i];
                out += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
            } else {
                out += inner[i];
            }
        }
        return out;
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u"msgctxt ")) {
            flush();
            context = unquote(QStringView(line).sliced(8));
            into = nullptr;
        } else if (line.startsWith(u"msgid_plural ") || line.startsWith(u"msgstr[")) {
            // Plural entries have no single text: they are left out.
            context.clear();
            into = nullptr;
        } else if (line.startsWith(u"msgid ")) {
            id = unquote(QStringView(line).sliced(6));
            into = &id;
        } else if (line.startsWith(u"msgstr ")) {
            str = unquote(QStringView(line).sliced(7));
            into = &str;
        } else if (line.startsWith(u'"') && into) {
            *into += unquote(line);
        }
    }
    flush();
    return texts;
}

} // namespace testing_support
