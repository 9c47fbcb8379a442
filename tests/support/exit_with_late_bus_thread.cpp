// A test program whose session-bus thread is late to end at exit, as the thread of a loaded machine may be:
// it waits until Qt Core has deleted its thread-specific keys, and the exit then gives it time to end before
// the leak checker runs. The leak checker must find nothing. With a module loaded, as in every test program of
// the host, Qt Core is unloaded before the leak checker runs, which is the order in which the late end leaks.

#include "tests/support/test_bed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <linux/prctl.h>
#include <pthread.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

std::atomic<bool> BusThreadStarted = false;
std::atomic<bool> QtCoreKeysDeleted = false;

/// Holds its thread at its end until Qt Core has deleted its keys, for two seconds at most.
struct TLateEnd {
    ~TLateEnd()
    {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!QtCoreKeysDeleted && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    }
};

template <class Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Qt names each thread it starts, in that thread. The session bus's thread gets an object whose destructor
// runs when the thread ends, after Qt has let go of it and before its thread-specific data is destroyed.
extern "C" int prctl(int option, ...) noexcept
{
    va_list arguments;
    va_start(arguments, option);
    unsigned long values[4];
    for (unsigned long& value : values)
        value = va_arg(arguments, unsigned long);
    va_end(arguments);
    if (option == PR_SET_NAME && std::strncmp(reinterpret_cast<const char*>(values[0]), "QDBusConnection", 15) == 0) {
        thread_local const TLateEnd lateEnd;
        BusThreadStarted = true;
    }
    static const auto next = Next<int(int, ...)>("prctl");
    return next(option, values[0], values[1], values[2], values[3]);
}

extern "C" int pthread_key_delete(pthread_key_t key) noexcept
{
    static const auto next = Next<int(pthread_key_t)>("pthread_key_delete");
    const int result = next(key);
    Dl_info caller{};
    if (dladdr(__builtin_return_address(0), &caller) && caller.dli_fname
        && std::strstr(caller.dli_fname, "libQt6Core")) {
        QtCoreKeysDeleted = true;
        std::this_thread::sleep_for(200ms);
    }
    return result;
}

// The main window's first change starts the accessibility layer and with it the session bus's thread.
TEST(ExitWithLateBusThread, StartsTheSessionBusThread)
{
    const zr::test::TTestBed bed({"zrprobe"});
    EXPECT_TRUE(BusThreadStarted);
}
