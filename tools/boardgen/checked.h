#pragma once
// The result of reading or checking a designer's input: a value, or the one line that tells what
// is wrong with it. Bad input is an expected outcome of every command, not an exceptional one.
#include <optional>
#include <string>
#include <utility>

namespace boardgen {

template <typename T>
class Checked {
public:
    Checked(T value) : value_(std::move(value)) {}

    static Checked Fail(std::string error) { return Checked(std::move(error), FailTag{}); }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const std::string& error() const { return error_; }

private:
    struct FailTag {};
    Checked(std::string error, FailTag) : error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

// A check that yields nothing but may fail: empty when the input is sound.
using Fault = std::optional<std::string>;

}  // namespace boardgen
