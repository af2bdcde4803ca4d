// An input becomes a small tree laid out like /sys (files, folders, links, FIFOs) under a fresh folder, and
// the real reader reads it with both ways of confinement. Beside the root lies a battery folder that no read
// may reach; what is read must be what the files hold, and the battery figures must be what the pure step
// makes of the attributes the page lists.
#include "fuzz_check.h"
#include "logic/report/battery_report_service.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "records.h"

#include <QFile>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch folder of this process: root/ is rebuilt for every input, outside/ stays.
struct Scratch {
    fs::path base;
    fs::path root;
    fs::path outside;
    std::string secret; // differs in every process, so no input can hold it

    Scratch()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = (fs::is_directory("/dev/shm") ? std::string("/dev/shm")
                                                            : std::string(tmp != nullptr ? tmp : "/tmp")) +
                              "/ampora-fuzz-sysfs-XXXXXX";
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        base = pattern;
        root = base / "root";
        outside = base / "outside";
        secret = "outside-" + base.filename().string();
        // A battery as the reader would take it, had it a way out.
        const fs::path battery = outside / "class/power_supply/BAT9";
        fs::create_directories(battery);
        const std::pair<const char*, std::string> files[] = {
            {"type", "Battery\n"},     {"manufacturer", secret + "\n"},  {"technology", secret + "\n"},
            {"energy_full", "4242\n"}, {"energy_full_design", "4242\n"}, {secret.c_str(), secret},
        };
        for (const auto& [name, text] : files) {
            std::ofstream(battery / name) << text;
        }
        fs::create_directories(outside / "class/dmi/id");
        std::ofstream(outside / "class/dmi/id/product_name") << secret;
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
};

Scratch& scratch()
{
    static Scratch s;
    return s;
}

// The path's parts inside the root; nothing for a path that would leave it or is too deep to be a case.
[[nodiscard]] std::optional<fs::path> insideRoot(std::string_view path)
{
    fs::path relative;
    int depth = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == "." || part == ".." || part.size() > 64 || ++depth > 6) {
            if (part.empty() || part == ".") {
                continue;
            }
            return std::nullopt;
        }
        relative /= std::string(part);
    }
    if (relative.empty()) {
        return std::nullopt;
    }
    return relative;
}

// True when nothing on the way to `relative` is a link, so that building the tree never writes outside it.
[[nodiscard]] bool plainParents(const fs::path& root, const fs::path& relative)
{
    fs::path at = root;
    for (const fs::path& part : relative.parent_path()) {
        at /= part;
        struct stat st {};
        if (::lstat(at.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            return false;
        }
    }
    return true;
}

// Links may name the outside folder or the root by a token, as their real paths change with every process.
[[nodiscard]] std::string linkTarget(std::string_view content)
{
    std::string target(content);
    for (const auto& [token, path] : {std::pair{std::string_view("@OUT"), scratch().outside.string()},
                                      std::pair{std::string_view("@ROOT"), scratch().root.string()}}) {
        if (target.starts_with(token)) {
            target = path + target.substr(token.size());
        }
    }
    return target;
}

// Builds the tree; the regular files written, by path relative to the root, with their bytes.
std::map<std::string, std::string> buildTree(const std::vector<ampora::fuzz::Record>& records)
{
    const fs::path& root = scratch().root;
    std::map<std::string, std::string> files;
    for (const auto& record : records) {
        const auto relative = insideRoot(record.path);
        if (!relative || record.content.find('\0') != std::string_view::npos ||
            !plainParents(root, *relative)) {
            continue;
        }
        const fs::path at = root / *relative;
        std::error_code ec;
        fs::create_directories(at.parent_path(), ec);
        if (ec) {
            continue;
        }
        struct stat st {};
        const bool exists = ::lstat(at.c_str(), &st) == 0;
        switch (record.kind) {
        case 'f':
            if (!exists || S_ISREG(st.st_mode)) {
                std::ofstream out(at, std::ios::binary | std::ios::trunc);
                out.write(record.content.data(), static_cast<std::streamsize>(record.content.size()));
                if (out.flush()) {
                    files[relative->string()] = std::string(record.content);
                }
            }
            break;
        case 'd':
            fs::create_directories(at, ec);
            break;
        case 'l':
            if (!exists) {
                (void)::symlink(linkTarget(record.content).c_str(), at.c_str());
            }
            break;
        case 'p':
            if (!exists) {
                (void)::mkfifo(at.c_str(), 0600);
            }
            break;
        default:
            break;
        }
    }
    return files;
}

void checkNoSecret(const std::optional<QString>& text)
{
    FUZZ_CHECK(!text || !text->contains(QString::fromStdString(scratch().secret)));
}

void checkRead(const std::map<std::string, std::string>& files, ampora::SysfsConfinement confinement)
{
    const QString root = QFile::decodeName(QByteArray::fromStdString(scratch().root.string()));
    std::optional<ampora::BatteryReportData> batteries;
    std::optional<ampora::BatteryPageData> page;
    try {
        batteries = ampora::readSysfsBatteries(root, confinement);
    } catch (const ampora::PlatformError&) {
    }
    try {
        page = ampora::readSysfsBatteryPage(root, confinement);
    } catch (const ampora::PlatformError&) {
    }
    // The same tree read twice gives the same answer.
    FUZZ_CHECK(batteries.has_value() == page.has_value());
    if (!batteries) {
        return;
    }
    FUZZ_CHECK(batteries->batteries.size() == page->batteries.size());
    checkNoSecret(batteries->productName);
    checkNoSecret(page->productName);
    for (std::size_t i = 0; i < page->batteries.size(); ++i) {
        const ampora::BatteryDetails& details = page->batteries[i];
        FUZZ_CHECK(details.info == batteries->batteries[i]);
        checkNoSecret(details.info.manufacturer);
        checkNoSecret(details.info.chemistry);
        std::map<QString, QByteArray> listed;
        for (const ampora::SysfsAttribute& a : details.attributes) {
            checkNoSecret(a.name);
            checkNoSecret(a.value);
            if (a.value) {
                listed[a.name] = a.value->toUtf8();
            }
            // A file written straight into a plain battery folder reads back as written.
            const std::string path =
                "class/power_supply/" + details.supplyName.toStdString() + "/" + a.name.toStdString();
            const auto file = files.find(path);
            if (file != files.end() && plainParents(scratch().root, fs::path(path))) {
                const std::string& bytes = file->second;
                const QString expected =
                    QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).trimmed();
                const bool fits = static_cast<qsizetype>(bytes.size()) <= ampora::SysfsReader::kMaxValueBytes;
                FUZZ_CHECK(a.value == (fits && !expected.isEmpty() ? std::optional(expected) : std::nullopt));
            }
        }
        // Attributes the listing left out (past its bound) are read by name all the same.
        if (details.attributes.size() < static_cast<std::size_t>(ampora::SysfsReader::kMaxFolderEntries)) {
            ampora::BatteryInfo fromListing =
                ampora::batteryFromAttributes([&](const QString& name) -> std::optional<QByteArray> {
                    const auto it = listed.find(name);
                    return it != listed.end() ? std::optional(it->second) : std::nullopt;
                });
            // The slot is the folder the battery was read from.
            fromListing.slot = details.supplyName;
            FUZZ_CHECK(fromListing == details.info);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& root = scratch().root;
    std::error_code ec;
    fs::remove_all(root, ec);
    FUZZ_CHECK(!ec);
    fs::create_directory(root, ec);
    FUZZ_CHECK(!ec);
    const auto files = buildTree(ampora::fuzz::splitRecords(data, size));
    checkRead(files, ampora::SysfsConfinement::kernel);
    checkRead(files, ampora::SysfsConfinement::pathCheck);
    return 0;
}
