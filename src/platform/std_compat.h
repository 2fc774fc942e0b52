#pragma once
// The C++20 library pieces that the browser toolchain's older standard library lacks, offered
// under one name that works with either library. Native builds get the standard ones unchanged.
//
// - coroutines: that library has only <experimental/coroutine>, whose types the compiler accepts;
// - floating-point from_chars: replaced by one built on strtod that accepts exactly the same text;
// - ranges algorithms: use <algorithm>'s iterator forms instead (there are none to alias);
// - stop_token and stop_source: the board search takes a stop request, and the browser build runs
//   the search (for the day's board), so a small stand-in serves there; jthread is not used.
#include <atomic>
#include <charconv>
#include <concepts>
#include <memory>
#include <system_error>
#if __has_include(<stop_token>)
#include <stop_token>
#endif
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace cny::compat {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

#if __has_include(<stop_token>)
using std::stop_source;
using std::stop_token;
#else
// A stop request shared by a source and its tokens, as the standard ones are (no callbacks).
class stop_token {
public:
    stop_token() = default;
    bool stop_requested() const noexcept { return state_ && state_->load(); }

private:
    friend class stop_source;
    explicit stop_token(std::shared_ptr<std::atomic<bool> > state) : state_(std::move(state)) {}
    std::shared_ptr<std::atomic<bool> > state_;
};

class stop_source {
public:
    stop_source() : state_(std::make_shared<std::atomic<bool> >(false)) {}
    bool request_stop() noexcept { return !state_->exchange(true); }
    bool stop_requested() const noexcept { return state_->load(); }
    stop_token get_token() const noexcept { return stop_token(state_); }

private:
    std::shared_ptr<std::atomic<bool> > state_;
};
#endif

// std::from_chars(first, last, value) for floating point in the general format, through
// strtod/strtof: the same accepted text (no leading blanks or "+", no hexadecimal), the same end
// pointer and errors. strto* read the decimal point of the C locale, which the game never changes.
std::from_chars_result FromCharsDouble(const char* first, const char* last, double& value);
std::from_chars_result FromCharsFloat(const char* first, const char* last, float& value);

// from_chars for every number type: the standard one where the library has it.
template <std::integral Integer>
std::from_chars_result from_chars(const char* first, const char* last, Integer& value,
                                  int base = 10) {
    return std::from_chars(first, last, value, base);
}
std::from_chars_result from_chars(const char* first, const char* last, double& value);
std::from_chars_result from_chars(const char* first, const char* last, float& value);

}  // namespace cny::compat
