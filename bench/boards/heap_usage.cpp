/*
 * Counts the heap bytes that the program takes through operator new and gives back through
 * operator delete. The replaced operators all end in Allocate or Release, which keep two atomic
 * counters up to date from any thread, and the functions in heap_usage read or reset those. Direct
 * calls to malloc are not counted.
 */
#include "heap_usage.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Replacing operator new needs process-wide counters; they exist in this benchmark only.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 128. malloc gets at least 1 byte, because malloc(0) may return null, which would look like a
    // failure.
    void* memory =
        alignment > alignof(std::max_align_t)
            ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
            : std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // Counts the block's real size, which Release can ask for again, so both sides match.
    // fetch_add returns the old total, so the size is added once more.
    const std::size_t live =
        liveBytes.fetch_add(malloc_usable_size(memory)) + malloc_usable_size(memory);
    std::size_t peak = peakBytes.load();
    // A failed exchange reloads peak, so the loop ends once this thread's total is stored or
    // another thread has stored one at least as high.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return memory;
}

void Release(void* memory) {
    if (memory != nullptr) {
        // The size must be read before free, while the block is still valid.
        liveBytes.fetch_sub(malloc_usable_size(memory));
        std::free(memory);
    }
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}

namespace heap_usage {

std::size_t LiveBytes() {
    return liveBytes.load();
}
std::size_t PeakBytes() {
    return peakBytes.load();
}
void ResetPeak() {
    peakBytes.store(liveBytes.load());
}

}  // namespace heap_usage
