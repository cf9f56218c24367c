#pragma once
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/lawncity when XDG_DATA_HOME holds an absolute path, else
// ~/.local/share/lawncity; created when missing. Throws InvalidOperationError when neither
// XDG_DATA_HOME nor a home directory is known, or the directory cannot be created.
std::filesystem::path DefaultDataDirectory();

}  // namespace engine
