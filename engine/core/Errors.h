#pragma once
// The few kinds of error the engine and the game raise. Recoverable problems are logged instead.
#include <stdexcept>
#include <string>

namespace engine {

struct EngineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value outside what the parameter accepts; carries the parameter's name and the value's text.
struct ArgumentOutOfRangeError : EngineError {
    ArgumentOutOfRangeError(std::string paramName, std::string actualValue, const std::string& message = {})
        : EngineError(message.empty() ? "Specified argument was out of the range of valid values. (Parameter '" +
                                            paramName + "') Actual value was " + actualValue + "."
                                      : message),
          ParamName(std::move(paramName)),
          ActualValue(std::move(actualValue)) {}
    std::string ParamName;
    std::string ActualValue;
};

struct ArgumentError : EngineError {
    using EngineError::EngineError;
};

struct KeyNotFoundError : EngineError {
    using EngineError::EngineError;
};

struct InvalidCastError : EngineError {
    using EngineError::EngineError;
};

struct NotImplementedError : EngineError {
    explicit NotImplementedError(const std::string& what = "The method or operation is not implemented.")
        : EngineError(what) {}
};

struct InvalidOperationError : EngineError {
    using EngineError::EngineError;
};

}  // namespace engine
