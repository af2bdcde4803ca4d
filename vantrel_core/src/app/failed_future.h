#pragma once

#include <QFuture>
#include <QPromise>
#include <exception>

namespace vantrel {

// A future that has already failed with `failure`, for operations that fail before their work starts.
[[nodiscard]] inline QFuture<void> failedFuture(std::exception_ptr failure)
{
    QPromise<void> promise;
    promise.start();
    promise.setException(std::move(failure));
    promise.finish();
    return promise.future();
}

} // namespace vantrel
