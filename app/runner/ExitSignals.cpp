/*
 * Turns three termination signals into a flag that ordinary code polls, and keeps the replaced
 * handlers so that the destructor can put them back.
 */
#include "app/runner/ExitSignals.h"

namespace lawn::app {
namespace {

constexpr int Handled[3] = {SIGTERM, SIGINT, SIGHUP};

// A handler can interrupt the program anywhere, so it does no more than store into this type.
// Signal numbers are positive, which leaves 0 to mean that none has come.
volatile std::sig_atomic_t requested = 0;

extern "C" void RequestExit(int signal) { requested = signal; }

}  // namespace

ExitSignals::ExitSignals() {
    requested = 0;
    struct sigaction action {};
    action.sa_handler = RequestExit;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait in progress returns early. SA_RESETHAND: the next one is the default.
    action.sa_flags = SA_RESETHAND;
    for (int i = 0; i < 3; ++i) sigaction(Handled[i], &action, &previous_[i]);
}

ExitSignals::~ExitSignals() {
    for (int i = 0; i < 3; ++i) sigaction(Handled[i], &previous_[i], nullptr);
}

bool ExitSignals::Requested() const { return requested != 0; }

int ExitSignals::Signal() const { return requested; }

const char* ExitSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

}  // namespace lawn::app
