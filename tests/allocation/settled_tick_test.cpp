// A settled page costs a tick nothing but the walk over its objects: no allocation at all. Counted with a
// replacement of the global allocation functions, for this test program alone.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "hosts/headless_session.hpp"

namespace {
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};
}  // namespace

// The replacements pair malloc with free themselves; the compiler cannot see that they are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* counted(std::size_t size) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* countedOrThrow(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Every plain form, so that no allocation made by one form is freed by another's runtime.
void* operator new(std::size_t size) { return countedOrThrow(size); }
void* operator new[](std::size_t size) { return countedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

long allocationsOver(guide::engine::Stage& stage, int ticks) {
    allocations = 0;
    counting = true;
    for (int i = 0; i < ticks; ++i) stage.advance();
    counting = false;
    return allocations.load();
}

}  // namespace

TEST(SettledTick, AllocatesNothing) {
    guide::hosts::HeadlessSession session({});
    // The main page with its menu, and a caption page with its text on screen.
    for (const char* page : {"main", "4", "140"}) {
        session.run(std::string("page ") + page);
        session.run("tick 120");
        EXPECT_EQ(allocationsOver(session.stage(), 50), 0) << "page " << page;
    }
}
