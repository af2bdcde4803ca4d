#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <exception>
#include <optional>

namespace vantrel {

namespace detail {

template <typename T> struct Settled {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
};

template <typename T> QCoro::Task<void> settle(QCoro::Task<T> task, Settled<T>* out, QEventLoop* loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
    loop->quit();
}

} // namespace detail

// Runs a task to its end in a local event loop (for command-line tools and tests, never the UI) and
// rethrows its failure; QCoro's own waitFor never returns when the task throws.
template <typename T> T waitFor(QCoro::Task<T> task)
{
    QEventLoop loop;
    detail::Settled<T> settled;
    auto waiter = detail::settle(std::move(task), &settled, &loop);
    if (!settled.done) {
        loop.exec();
    }
    if (settled.error) {
        std::rethrow_exception(settled.error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*settled.value);
    }
}

} // namespace vantrel
