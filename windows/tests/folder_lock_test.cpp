#include "services/settings/win32/folder_lock.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <windows.h>

namespace {

using vantrel::win32::FolderLock;

// A fresh folder under the temporary folder, removed at the end.
class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1];
        ASSERT_GT(GetTempPathW(MAX_PATH + 1, temp), 0U);
        folder_ = std::wstring(temp) + L"ampora-lock-" + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    }
    void TearDown() override { RemoveDirectoryW(folder_.c_str()); }

    // The state another thread gets: the mutex is re-entrant for its owner, so only another thread (like
    // another process) is kept out.
    [[nodiscard]] static FolderLock::State stateElsewhere(const std::wstring& folder)
    {
        FolderLock::State state = FolderLock::State::failed;
        std::thread([&] { state = FolderLock(folder).state(); }).join();
        return state;
    }

    std::wstring folder_;
};

TEST_F(FolderLockTest, OneHolderAtATimeWhicheverWayTheFolderIsSpelt)
{
    std::wstring upper = folder_;
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    std::wstring slashes = folder_;
    for (wchar_t& c : slashes) {
        c = c == L'\\' ? L'/' : c;
    }
    const struct {
        const char* what;
        std::wstring spelling;
    } cases[] = {{"as made", folder_},
                 {"upper case", upper},
                 {"forward slashes", slashes},
                 {"trailing separator", folder_ + L"\\"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const FolderLock held(folder_);
            ASSERT_EQ(held.state(), FolderLock::State::held);
            EXPECT_EQ(stateElsewhere(c.spelling), FolderLock::State::busy);
        }
        // Released with its owner.
        EXPECT_EQ(stateElsewhere(c.spelling), FolderLock::State::held);
    }
}

TEST_F(FolderLockTest, AHolderThatEndsWithoutReleasingLeavesItFree)
{
    // A thread ending while holding the mutex stands for a writer that is killed: the next one gets it.
    std::thread([&] {
        auto* leaked = new FolderLock(folder_);
        EXPECT_EQ(leaked->state(), FolderLock::State::held);
    }).join();
    EXPECT_EQ(FolderLock(folder_).state(), FolderLock::State::held);
}

TEST_F(FolderLockTest, AFolderThatIsNotThereFailsWithTheSystemsReason)
{
    const FolderLock lock(folder_ + L"\\missing");
    EXPECT_EQ(lock.state(), FolderLock::State::failed);
    EXPECT_EQ(lock.error(), static_cast<unsigned long>(ERROR_FILE_NOT_FOUND));
}

} // namespace
