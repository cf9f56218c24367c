#pragma once
// Marks a data field whose value is an id meant to be unique among its kind, for the tools that
// check content; it carries nothing of its own. No field of the game carries it yet.
namespace lawn {

struct UniqueIdAttribute {};

}  // namespace lawn
