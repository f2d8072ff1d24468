#pragma once

// The largest single heap block asked for while a watch runs, to show that
// a reader's allocations follow the bytes a file holds and not the sizes it
// claims. Under AddressSanitizer its allocation hook sees every block;
// otherwise malloc, calloc and realloc are interposed here (glibc), which
// also covers operator new. Include it in one source file per executable.
#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace AllocationWatch {

inline std::atomic<bool> watching{false};
inline std::atomic<size_t> largestBlock{0};

inline void note(size_t size)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    size_t largest = largestBlock.load(std::memory_order_relaxed);
    while (size > largest && !largestBlock.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}

// Watches while it lives.
class Scope
{
public:
    Scope()
    {
        largestBlock = 0;
        watching = true;
    }
    ~Scope() { watching = false; }
    size_t largest() const { return largestBlock.load(); }
};

} // namespace AllocationWatch

#if defined(__SANITIZE_ADDRESS__)

// From the sanitizer runtime (its header comes with clang only).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));

extern "C" inline void tvAllocationHook(const volatile void*, size_t size)
{
    AllocationWatch::note(size);
}

// The runtime takes the hooks only in pairs.
extern "C" inline void tvReleaseHook(const volatile void*) {}

namespace AllocationWatch {
inline const int hookInstalled = __sanitizer_install_malloc_and_free_hooks(tvAllocationHook, tvReleaseHook);
} // namespace AllocationWatch

#else

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) noexcept
{
    AllocationWatch::note(size);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    AllocationWatch::note(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept
{
    AllocationWatch::note(size);
    return __libc_realloc(block, size);
}
}

#endif
