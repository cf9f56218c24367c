#pragma once
// Start-up steps that run from completion callbacks (scene loads, spawns, routines) have no
// caller that could catch their errors. The first one is kept here, for the runner to end the run
// with, and logged.
#include <exception>
#include <functional>
#include <string>

namespace lawn {

class StartupFailure {
public:
    bool HasFailed() const { return error != nullptr; }
    const std::exception_ptr& Error() const { return error; }
    std::string Message() const;

    // Runs the step; an exception from it is kept and logged instead of escaping.
    void Run(const std::function<void()>& step);
    void Fail(const std::string& message);

private:
    void Keep(std::exception_ptr failure);

    std::exception_ptr error;
};

}  // namespace lawn
