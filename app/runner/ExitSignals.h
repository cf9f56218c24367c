#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to stop, as the system closing an app does: the run
// loops see the request between two frames, the game loses focus (it saves) and the run ends
// cleanly. A second signal of the same kind ends the process at once, for a user who does not
// want to wait. While an ExitSignals lives its handlers are installed; the old ones come back
// when it goes.
#include <csignal>

namespace lawn::app {

class ExitSignals {
public:
    ExitSignals();
    ~ExitSignals();
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

    bool Requested() const;
    // The signal that asked, 0 before any.
    int Signal() const;
    // "SIGTERM", "SIGINT" or "SIGHUP".
    static const char* Name(int signal);

private:
    struct sigaction previous_[3];
};

}  // namespace lawn::app
