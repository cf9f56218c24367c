#include "app/runner/Cli.h"

#include <cstdio>

namespace lawn::app {

int RunFromCommandLine(int argc, char** argv) {
    std::puts("lawncity: the runner is being built");
    return 0;
}

}  // namespace lawn::app
