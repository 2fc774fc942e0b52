#pragma once
// The result of an operation that can fail on its input: a value, or the message that tells what
// is wrong. Bad input is an expected outcome of reading what a person wrote, not an exceptional
// one; the caller looks at the result before it uses the value.
//
//   cny::Result<Settings> ReadSettings(std::string_view text) {
//       if (text.empty()) {
//           return cny::Result<Settings>::Fail("the settings are empty");
//       }
//       return Settings{...};
//   }
//   const cny::Result<Settings> settings = ReadSettings(text);
//   if (!settings) { Log::Warning("{0}", settings.error()); return; }
//   Use(*settings);
#include <optional>
#include <string>
#include <utility>

namespace cny {

template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}

    static Result Fail(std::string error) { return Result(std::move(error), FailTag{}); }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    // Empty for a result that holds its value.
    const std::string& error() const { return error_; }

private:
    struct FailTag {};
    Result(std::string error, FailTag) : error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

}  // namespace cny
