/*
 * Checks the icon, manifest and version block held in the resources of a separate executable
 * beside the tests. The fixture loads that executable as data and hands out views that point
 * straight into the loaded module. The tests copy the icon structures and the version block out of
 * those views before working on them. The last test does without the fixture and reads the version
 * block through the file version functions.
 */
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace {

// quillmoss_resources.exe, built beside the tests with quillmoss's resource script.
[[nodiscard]] std::wstring carrierPath()
{
    std::wstring path(MAX_PATH, L'\0');
    // The call returns the length written, without the terminator, so the buffer shrinks to the
    // path itself.
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"quillmoss_resources.exe";
}

class Resources : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loaded as a data file, the carrier is not run; the second flag maps it in the layout of
        // an image, which the resource functions can read.
        module_ = LoadLibraryExW(carrierPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot load the resource carrier";
    }
    void TearDown() override
    {
        // TearDown also runs after the assertion in SetUp has failed, and then the handle is still
        // null.
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }

    // Gives an empty view when the resource is absent, which the tests check for before reading.
    // The bytes belong to the module: the view ends with TearDown, and there is nothing to free.
    [[nodiscard]] std::string_view resource(LPCWSTR name, LPCWSTR type) const
    {
        const HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr) {
            return {};
        }
        const HGLOBAL loaded = LoadResource(module_, found);
        return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module_, found)};
    }

    HMODULE module_ = nullptr;
};

#pragma pack(push, 2)
// Start of an icon group: 6 bytes, followed directly by `count` entries.
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
};
// Two-byte packing gives an entry its stored 14 bytes. With natural alignment it would be padded
// to 16, and the entries after the first would be read from the wrong offset.
struct IconDirectoryEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // Number of the RT_ICON resource that holds this image's data.
    WORD id;
};
#pragma pack(pop)

TEST_F(Resources, IconGroup101HoldsSevenSizes)
{
    const std::string_view group = resource(MAKEINTRESOURCEW(101), RT_GROUP_ICON);
    ASSERT_GE(group.size(), sizeof(IconDirectory));
    IconDirectory directory{};
    std::memcpy(&directory, group.data(), sizeof directory);
    EXPECT_EQ(directory.type, 1);
    ASSERT_EQ(directory.count, 7);
    // With seven entries this asks for 6 + 7 * 14 = 104 bytes, so the copies in the loop stay
    // inside the group.
    ASSERT_GE(group.size(), sizeof directory + directory.count * sizeof(IconDirectoryEntry));

    const struct {
        int size;
        bool png;
    } expected[] = {{16, false}, {24, false}, {32, false}, {48, false},
                    {64, false}, {128, true}, {256, true}};
    std::vector<int> seen;
    for (int i = 0; i < directory.count; ++i) {
        IconDirectoryEntry entry{};
        std::memcpy(&entry, group.data() + sizeof directory + i * sizeof entry, sizeof entry);
        // The width is a single byte, so 256 does not fit and is stored as 0.
        const int size = entry.width == 0 ? 256 : entry.width;
        SCOPED_TRACE(size);
        seen.push_back(size);
        const std::string_view image = resource(MAKEINTRESOURCEW(entry.id), RT_ICON);
        // This bound is asked of PNG images too; it covers the header copy below.
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        const bool png = image.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
        const auto wanted = std::find_if(std::begin(expected), std::end(expected),
                                         [size](const auto& e) { return e.size == size; });
        ASSERT_NE(wanted, std::end(expected));
        EXPECT_EQ(png, wanted->png);
        // Only the images that are not PNG begin with a bitmap header, so size and colour depth
        // are compared for these alone.
        if (!png) {
            BITMAPINFOHEADER header{};
            std::memcpy(&header, image.data(), sizeof header);
            EXPECT_EQ(header.biWidth, size);
            EXPECT_EQ(header.biBitCount, 32);
        }
    }
    // Sorting allows the group to list its images in any order; comparing the whole list also
    // catches a size that occurs twice.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST_F(Resources, ManifestAsksForNoElevationPerMonitorV2AndWindows10)
{
    const std::string_view manifest = resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    // The parts are searched as plain text, without parsing the XML, so a change of quotes or
    // spacing inside one of them fails the test.
    for (const char* part :
         {"level=\"asInvoker\"", ">PerMonitorV2<", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(manifest.find(part), std::string_view::npos);
    }
}

TEST_F(Resources, VersionBlockInUsEnglish)
{
    const std::string_view block = resource(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    ASSERT_FALSE(block.empty());
    // VerQueryValueW wants memory it may write to.
    std::vector<char> copy(block.begin(), block.end());

    // The pointers that VerQueryValueW fills in point into `copy`, which therefore has to outlive
    // them.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof *fixed);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG takes the low word first, while the major number sits in the high word: 0.1 is
    // MAKELONG(1, 0), that is 0x00000001.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(1, 0)); // 0.1
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0)); // .0.1
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // Four bytes are exactly one pair of language and code page, each a 16-bit word.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1252);

    const struct {
        const wchar_t* name;
        std::wstring value;
    } strings[] = {
        {L"CompanyName", L"Vantrel"},
        {L"FileDescription", L"Quillmoss"},
        {L"ProductName", L"Quillmoss"},
        {L"InternalName", L"quillmoss"},
        {L"OriginalFilename", L"quillmoss.exe"},
        {L"FileVersion", L"0.1.0+1"},
        {L"ProductVersion", L"0.1.0+1"},
    };
    for (const auto& s : strings) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(s.name)));
        wchar_t* value = nullptr;
        // The block's name is the pair above in hexadecimal: 0409 for the language and 04e4 for
        // code page 1252.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + s.name;
        ASSERT_TRUE(VerQueryValueW(copy.data(), path.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(std::wstring(value), s.value);
    }
    wchar_t* copyright = nullptr;
    ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\StringFileInfo\\040904e4\\LegalCopyright",
                               reinterpret_cast<void**>(&copyright), &length));
    EXPECT_NE(std::wstring(copyright).find(L"Vantrel"), std::wstring::npos);
}

// What Explorer shows comes from the file itself, read the way Explorer reads it.
TEST(ResourceFile, FileVersionInfoReadsTheSameBlock)
{
    const std::wstring path = carrierPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    // Will point into `info`, so it is valid only as long as that buffer.
    wchar_t* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904e4\\ProductName",
                               reinterpret_cast<void**>(&value), &length));
    EXPECT_EQ(std::wstring(value), L"Quillmoss");
}

} // namespace
