#pragma once
#include <memory>
#include <string_view>

namespace lawn {

class Tutorial;

void RegisterTutorialTypes();

// A prototype of the tutorial class of that name, as a config entry holds; KeyNotFoundError for
// a name that is no tutorial class.
std::shared_ptr<const Tutorial> CreateTutorialPrototype(std::string_view className);

}  // namespace lawn
