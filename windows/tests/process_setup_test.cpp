#include "win32/process_setup.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

namespace {

// Another model on the same thread is refused exactly while our apartment is entered.
TEST(ComApartment, SingleThreadedWhileItLivesAndLeftAfterwards)
{
    {
        const quillmoss::win32::ComApartment apartment;
        EXPECT_EQ(apartment.result(), S_OK);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    }
    const HRESULT again = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_EQ(again, S_OK);
    if (SUCCEEDED(again)) {
        CoUninitialize();
    }
}

// A thread already in the other model keeps it: the guard must not uninitialise what it did not enter.
TEST(ComApartment, LeavesAnotherModelAlone)
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    {
        const quillmoss::win32::ComApartment apartment;
        EXPECT_EQ(apartment.result(), RPC_E_CHANGED_MODE);
    }
    // Still multithreaded: entering it again only counts up.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    CoUninitialize();
    CoUninitialize();
}

} // namespace
