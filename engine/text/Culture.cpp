/*
 * Keeps one process-wide culture in a function-local static, built invariant on first use.
 * ScopedCulture copies it before replacing it and moves the copy back on destruction, so nested
 * scopes unwind in reverse order.
 */
#include "engine/text/Culture.h"

#include <utility>

namespace engine {

namespace {

Culture& CurrentStorage() {
    static Culture current;
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() { return CurrentStorage(); }

void Culture::SetCurrent(Culture culture) { CurrentStorage() = std::move(culture); }

ScopedCulture::ScopedCulture(Culture culture) : previous(Culture::Current()) { Culture::SetCurrent(std::move(culture)); }

ScopedCulture::~ScopedCulture() { Culture::SetCurrent(std::move(previous)); }

}  // namespace engine
