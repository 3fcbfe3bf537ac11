#pragma once

// A value, or the reason it could not be had (a short Chinese text for the user's message).

#include <string>
#include <utility>
#include <variant>

namespace mm::common {

template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value)  // NOLINT(google-explicit-constructor): a value is a success
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    static Result failed(std::string reason) { return Result(Failure {std::move(reason)}); }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only on success.
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    // Empty on success.
    const std::string& reason() const { return ok() ? empty_reason() : std::get<1>(m_state).reason; }

private:
    struct Failure {
        std::string reason;
    };
    explicit Result(Failure failure)
        : m_state(std::in_place_index<1>, std::move(failure))
    {
    }
    static const std::string& empty_reason()
    {
        static const std::string none;
        return none;
    }

    std::variant<T, Failure> m_state;
};

// Success or the reason of the failure, for operations that give no value.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    static Result failed(std::string reason) { return Result(std::move(reason)); }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& reason() const { return m_reason; }

private:
    explicit Result(std::string reason)
        : m_failed(true)
        , m_reason(std::move(reason))
    {
    }

    bool m_failed = false;
    std::string m_reason;
};

}  // namespace mm::common
