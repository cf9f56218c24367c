/*
 * Keeps the first start-up error and logs each one. Run and Fail both end in Keep, which turns the
 * exception into text through MessageOf.
 */
#include "game/core/states/StartupFailure.h"

#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"

namespace lawn {

namespace {
// An exception_ptr cannot be read directly, so it is rethrown to reach what(); it must not be
// null.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

std::string StartupFailure::Message() const { return error ? MessageOf(error) : std::string(); }

void StartupFailure::Run(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        Keep(std::current_exception());
    }
}

void StartupFailure::Fail(const std::string& message) {
    Keep(std::make_exception_ptr(engine::InvalidOperationError(message)));
}

void StartupFailure::Keep(std::exception_ptr failure) {
    // Logged before the move below, which may empty failure. With errors A then B, both are logged
    // and Message() stays that of A.
    engine::LogError("Start-up failed: " + MessageOf(failure));
    if (!error) error = std::move(failure);
}

}  // namespace lawn
