/*
 * Holds one pointer, not owned, to the back end in use; Install swaps it and returns the old one,
 * so nested scopes can each restore what they replaced.
 */
#include "engine/sdk/OutsideServices.h"

#include "engine/core/Errors.h"

namespace engine {

namespace {
OutsideServices* installed = nullptr;
}  // namespace

OutsideServices* OutsideServices::Installed() { return installed; }

OutsideServices& OutsideServices::Require() {
    if (!installed) throw InvalidOperationError("No outside services back end is installed");
    return *installed;
}

OutsideServices* OutsideServices::Install(OutsideServices* services) {
    OutsideServices* previous = installed;
    installed = services;
    return previous;
}

}  // namespace engine
