#pragma once

namespace lawn {

// Registers the characters, their movement back-ends and views, their configs and the view's
// animation event receiver.
void RegisterCharacterTypes();

}  // namespace lawn
