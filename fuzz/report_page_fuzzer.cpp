// Any attribute names and values, supply names, product name, figures, language and time through the detailed
// page's builder. The page must be well-formed (known elements, balanced, quoted attributes, known entities),
// hold no control character, unpaired surrogate or noncharacter, and no input character may open a tag, close
// an attribute or start an entity.
#include "fuzz_check.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "page/battery_page_texts.h"
#include "page/battery_report_page.h"
#include "records.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace {

using ampora::fuzz::Record;

// Ill-formed bytes become U+FFFD here, so this path alone can never produce an unpaired surrogate;
// withUnits exists for that.
[[nodiscard]] QString utf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// UTF-8 in which "\\uXXXX" stands for that UTF-16 code unit, so an input can hold unpaired surrogates.
[[nodiscard]] QString withUnits(std::string_view bytes)
{
    QString text = utf8(bytes);
    for (qsizetype at = text.indexOf(QStringLiteral("\\u")); at >= 0 && at + 6 <= text.size();
         at = text.indexOf(QStringLiteral("\\u"), at + 1)) {
        bool ok = false;
        const uint unit = text.mid(at + 2, 4).toUInt(&ok, 16);
        if (ok) {
            text.replace(at, 6, QChar(static_cast<char16_t>(unit)));
        }
    }
    return text;
}

// Text that is not a whole decimal number within 64 bits, empty text included, gives nullopt.
// Negative numbers pass, so the builder also meets figures that make no sense.
[[nodiscard]] std::optional<std::int64_t> number(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(v) : std::nullopt;
}

// What the builder takes. The texts stay as default-constructed unless an 'L' record picks a
// language.
struct PageInput {
    ampora::BatteryPageData data;
    ampora::BatteryPageTexts texts;
};

// Works in two passes: the first sorts records by supply, the second makes one battery for each
// supply, so records of several supplies may be mixed. For example, "aBAT0/type=Battery" adds the
// attribute "type" with the value "Battery" to the supply "BAT0".
[[nodiscard]] PageInput pageFrom(const std::vector<Record>& records)
{
    PageInput in;
    // Keeps the supplies in order of first appearance, without duplicates; the maps below would
    // sort them by name.
    std::vector<QString> supplies;
    std::map<QString, std::vector<ampora::SysfsAttribute>> attributes;
    std::map<QString, std::vector<std::pair<QString, QString>>> figures;
    for (const Record& r : records) {
        // 'u' and 'P' do the same as 'a' and 'p', but with escaped code units decoded in both path
        // and content.
        const bool units = r.kind == 'u' || r.kind == 'P';
        const QString path = units ? withUnits(r.path) : utf8(r.path);
        const QString content = units ? withUnits(r.content) : utf8(r.content);
        const qsizetype slash = path.indexOf(u'/');
        // Without a slash the index is -1, so the supply name is empty and the whole path is the
        // attribute name. Only the first slash splits: "BAT0/a/b" gives the name "a/b".
        const QString supply = path.left(std::max<qsizetype>(slash, 0));
        const QString name = slash < 0 ? path : path.mid(slash + 1);
        if (r.kind == 'a' || r.kind == 'u' || r.kind == 'n' || r.kind == 'c') {
            if (std::find(supplies.begin(), supplies.end(), supply) == supplies.end()) {
                supplies.push_back(supply);
            }
        }
        switch (r.kind) {
        case 'a':
        case 'u':
            attributes[supply].push_back({name, content});
            break;
        case 'n':
            // An attribute listed without a value, which is distinct from an 'a' record with empty
            // content.
            attributes[supply].push_back({name, std::nullopt});
            break;
        case 'c':
            figures[supply].emplace_back(name, content);
            break;
        case 'p':
        case 'P':
            in.data.productName = content;
            break;
        case 'L':
            if (!r.content.empty()) {
                // The first byte is read as unsigned, so it cannot be negative, and the remainder
                // wraps it to a valid index.
                const auto& all = vantrel::allVantrelLocales;
                in.texts =
                    ampora::batteryPageTextsFor(all[static_cast<std::uint8_t>(r.content[0]) % all.size()]);
            }
            break;
        case 't': {
            // Milliseconds since the epoch, then an optional offset in seconds: "0 3600" is the
            // epoch at one hour ahead of UTC. A missing part reads as an empty string and so as no
            // number. The remainder keeps the offset under 18 hours either way before it narrows
            // to int: 70000 becomes 5200.
            const QStringList parts = content.split(u' ');
            const auto ms = number(parts.value(0));
            const auto offset = number(parts.value(1));
            if (ms) {
                in.data.generatedAt = QDateTime::fromMSecsSinceEpoch(
                    *ms, QTimeZone(static_cast<int>(offset.value_or(0) % (18 * 3600))));
            }
            break;
        }
        default:
            break;
        }
    }
    for (const QString& supply : supplies) {
        const auto& list = attributes[supply];
        // The figures as the service makes them from these attributes, unless the input sets them itself.
        ampora::BatteryInfo info =
            ampora::batteryFromAttributes([&](const QString& name) -> std::optional<QByteArray> {
                // The first attribute of this name that has a value wins. Valueless ones are
                // passed over, yet the page still receives the full list with its duplicates.
                for (const auto& a : list) {
                    if (a.name == name && a.value) {
                        return a.value->toUtf8();
                    }
                }
                return std::nullopt;
            });
        // Applied in input order, so the last record for a field wins. Content that is no number
        // clears a numeric figure, "mAh" takes effect whatever its content, and unknown fields are
        // ignored.
        for (const auto& [field, value] : figures[supply]) {
            if (field == QStringLiteral("manufacturer")) {
                info.manufacturer = value;
            } else if (field == QStringLiteral("chemistry")) {
                info.chemistry = value;
            } else if (field == QStringLiteral("design")) {
                info.designCapacity = number(value);
            } else if (field == QStringLiteral("full")) {
                info.fullChargeCapacity = number(value);
            } else if (field == QStringLiteral("cycles")) {
                info.cycleCount = number(value);
            } else if (field == QStringLiteral("mAh")) {
                info.capacityUnit = ampora::CapacityUnit::mAh;
            }
        }
        in.data.batteries.push_back(ampora::BatteryDetails{supply, info, list});
    }
    return in;
}

[[nodiscard]] bool allowedCharacter(char32_t c)
{
    // Of the controls below 0x20 only line feed and tab pass, so a carriage return fails the page.
    if (c < 0x20) {
        return c == u'\n' || c == u'\t';
    }
    if (c >= 0x7F && c <= 0x9F) {
        return false;
    }
    if (c >= 0xFDD0 && c <= 0xFDEF) {
        return false;
    }
    // Refuses the last two code points of every plane, which are noncharacters: 0x1FFFE and
    // 0x1FFFF both give 0xFFFE under this mask.
    return (c & 0xFFFE) != 0xFFFE;
}

// A strict reader of the page as the builder writes it; it fails on anything else.
class PageChecker {
public:
    explicit PageChecker(const QString& page) : page_(page) {}

    // Checks the characters first, then walks the page once from the doctype on. Each turn of the
    // loop moves at_ forward or aborts, so it ends on any page.
    void check()
    {
        checkCharacters();
        const QString doctype = QStringLiteral("<!DOCTYPE html>\n");
        FUZZ_CHECK(page_.startsWith(doctype));
        at_ = doctype.size();
        while (at_ < page_.size()) {
            const QChar c = page_[at_];
            if (c == u'<') {
                tag();
            } else {
                textCharacter();
            }
        }
        FUZZ_CHECK(open_.empty());
        FUZZ_CHECK(sawHtmlEnd_);
    }

private:
    void checkCharacters() const
    {
        for (qsizetype i = 0; i < page_.size(); ++i) {
            const QChar c = page_[i];
            char32_t cp = c.unicode();
            // A pair is judged as one code point and its second half skipped: D83D DE00 is tested
            // as 0x1F600. A high half without a low one after it aborts before the next unit is
            // read.
            if (c.isHighSurrogate()) {
                FUZZ_CHECK(i + 1 < page_.size() && page_[i + 1].isLowSurrogate());
                cp = QChar::surrogateToUcs4(c, page_[i + 1]);
                ++i;
            } else {
                FUZZ_CHECK(!c.isLowSurrogate());
            }
            FUZZ_CHECK(allowedCharacter(cp));
        }
    }

    // '&' opens one of the entities the builder writes; '>' and quotes never stand bare in text.
    void textCharacter()
    {
        const QChar c = page_[at_];
        FUZZ_CHECK(c != u'>' && c != u'"' && c != u'\'');
        if (c == u'&') {
            entity();
        } else {
            ++at_;
        }
    }

    // Matches the whole entity with its semicolon, so a bare '&' or a valid HTML entity outside
    // this list aborts. On a match, at_ moves just past it.
    void entity()
    {
        for (const char16_t* name : {u"&amp;", u"&lt;", u"&gt;", u"&quot;", u"&#39;"}) {
            const QStringView e(name);
            if (QStringView(page_).mid(at_).startsWith(e)) {
                at_ += e.size();
                return;
            }
        }
        FUZZ_CHECK(false); // an entity the builder never writes
    }

    // Reads an element or attribute name and leaves at_ on the first unit after it. Capitals are
    // not accepted, and an empty name aborts.
    [[nodiscard]] QString name()
    {
        const qsizetype begin = at_;
        while (at_ < page_.size() && ((page_[at_] >= u'a' && page_[at_] <= u'z') ||
                                      (page_[at_] >= u'0' && page_[at_] <= u'9') || page_[at_] == u'-')) {
            ++at_;
        }
        FUZZ_CHECK(at_ > begin);
        return page_.mid(begin, at_ - begin);
    }

    // The bound is tested first, so a page cut off inside a tag aborts instead of being read past
    // its end.
    void expect(QChar c)
    {
        FUZZ_CHECK(at_ < page_.size() && page_[at_] == c);
        ++at_;
    }

    // Starts with at_ on '<' and consumes one whole tag. Opening tags push their element on open_
    // and closing tags pop it, which is how nesting is enforced across calls.
    void tag()
    {
        static const QStringList kElements = {
            QStringLiteral("html"),   QStringLiteral("head"),    QStringLiteral("meta"),
            QStringLiteral("title"),  QStringLiteral("style"),   QStringLiteral("body"),
            QStringLiteral("header"), QStringLiteral("p"),       QStringLiteral("h1"),
            QStringLiteral("h2"),     QStringLiteral("h3"),      QStringLiteral("main"),
            QStringLiteral("footer"), QStringLiteral("section"), QStringLiteral("div"),
            QStringLiteral("span"),   QStringLiteral("table"),   QStringLiteral("tr"),
            QStringLiteral("th"),     QStringLiteral("td"),      QStringLiteral("hr"),
            QStringLiteral("time"),   QStringLiteral("ul"),      QStringLiteral("li"),
        };
        static const QStringList kAttributes = {
            QStringLiteral("lang"),     QStringLiteral("charset"),     QStringLiteral("name"),
            QStringLiteral("content"),  QStringLiteral("class"),       QStringLiteral("style"),
            QStringLiteral("datetime"), QStringLiteral("aria-hidden"), QStringLiteral("aria-label"),
        };
        expect(u'<');
        const bool closing = at_ < page_.size() && page_[at_] == u'/';
        if (closing) {
            ++at_;
        }
        const QString element = name();
        FUZZ_CHECK(kElements.contains(element));
        if (closing) {
            expect(u'>');
            // Only the innermost open element may close, so "<p><span></p>" aborts.
            FUZZ_CHECK(!open_.empty() && open_.back() == element);
            open_.pop_back();
            // Set anew by each closing tag, so it holds only while the latest one was "</html>".
            // An opening tag after that fails the check below.
            sawHtmlEnd_ = element == QStringLiteral("html");
            return;
        }
        FUZZ_CHECK(!sawHtmlEnd_);
        // Exactly one space before each attribute, no space around '=', and double quotes. A space
        // before '>' aborts, because name() then finds nothing.
        while (at_ < page_.size() && page_[at_] == u' ') {
            ++at_;
            FUZZ_CHECK(kAttributes.contains(name()));
            expect(u'=');
            expect(u'"');
            // An input quote left unescaped would end the value early: in a"b the 'b' that follows
            // is neither a space nor '>', so the tag fails.
            while (at_ < page_.size() && page_[at_] != u'"') {
                FUZZ_CHECK(page_[at_] != u'<' && page_[at_] != u'>' && page_[at_] != u'\'');
                if (page_[at_] == u'&') {
                    entity();
                } else {
                    ++at_;
                }
            }
            expect(u'"');
        }
        expect(u'>');
        // These have no closing tag, so pushing them would leave open_ unbalanced.
        if (element == QStringLiteral("meta") || element == QStringLiteral("hr")) {
            return; // void elements
        }
        if (element == QStringLiteral("style")) {
            // CSS may hold quotes and '>' that textCharacter() refuses, so it is skipped. at_
            // lands on the closing tag, which the next turn checks and pops; a missing one gives
            // -1 and aborts.
            const qsizetype end = page_.indexOf(QStringLiteral("</style>"), at_);
            FUZZ_CHECK(end > 0);
            at_ = end; // raw text, the builder's own
        }
        open_.push_back(element);
    }

    // A reference, so the page must outlive the checker.
    const QString& page_;
    qsizetype at_ = 0;
    std::vector<QString> open_;
    bool sawHtmlEnd_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const PageInput in = pageFrom(ampora::fuzz::splitRecords(data, size));
    const QString page = ampora::buildBatteryReportPage(in.data, in.texts);
    // check() would accept an additional well-formed battery section coming from an input text;
    // the count after it would not.
    PageChecker(page).check();
    // Every supply shows, and the text after the page's end is only the final line break.
    FUZZ_CHECK(page.count(QStringLiteral("<section class=\"battery ")) ==
               static_cast<qsizetype>(in.data.batteries.size()));
    FUZZ_CHECK(page.endsWith(QStringLiteral("</html>\n")));
    return 0;
}
