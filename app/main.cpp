/*
 * Passes the process arguments to RunFromCommandLine and returns its exit code.
 */
#include "app/runner/Cli.h"

int main(int argc, char** argv) { return lawn::app::RunFromCommandLine(argc, argv); }
