// Exits with a dlopen()ed library's thread-local block 16 bytes into a page, where the leak checker that
// runs at exit must not crash. Exits with 2 when the block cannot be placed there, so that the check never
// passes without having been made.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

int main(int argc, char** argv)
{
    void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    const auto block = library ? reinterpret_cast<long* (*)()>(dlsym(library, "ThreadBlock")) : nullptr;
    if (!block) {
        std::fprintf(stderr, "usage: %s <library with ThreadBlock()>: %s\n", argv[0], dlerror());
        return 2;
    }

    // The block is as large as two longs. Blocks of that size are handed out in turn, so it lands where the
    // next one of them would: take them until the next one starts 16 bytes into a page.
    constexpr std::uintptr_t page = 4096;
    constexpr std::size_t size = 2 * sizeof(long);
    std::vector<void*> taken;
    taken.reserve(1 << 16);
    for (std::size_t i = 0; i < taken.capacity(); ++i) {
        taken.push_back(std::malloc(size));
        if (reinterpret_cast<std::uintptr_t>(taken.back()) % page == page - size)
            break;
    }
    long* const placed = block();
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(placed) % page;
    for (void* each : taken)
        std::free(each);
    if (offset != 16) {
        std::fprintf(stderr, "the thread-local block lies %zu bytes into its page, not 16\n", std::size_t(offset));
        return 2;
    }
    return 0;
}
