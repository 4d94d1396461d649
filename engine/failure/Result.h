#pragma once

#include "failure/Failure.h"

#include <QtGlobal>

#include <utility>

namespace parolex {

/// A value, or the failure that kept it from being made.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_failure(failure) {}
    Result(Failure::Number failure) : m_failure(failure) {}

    /// True when the value is there.
    explicit operator bool() const { return !m_failure; }
    Failure failure() const { return m_failure; }

    // A failed result holds no value worth reading: reading it is a fault of the caller.
    T &operator*()
    {
        Q_ASSERT_X(!m_failure, "Result", "the value of a failed result");
        return m_value;
    }
    const T &operator*() const
    {
        Q_ASSERT_X(!m_failure, "Result", "the value of a failed result");
        return m_value;
    }
    T *operator->() { return &**this; }
    const T *operator->() const { return &**this; }

private:
    T m_value{};
    Failure m_failure;
};

} // namespace parolex
