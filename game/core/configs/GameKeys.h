/*
 * Gives the two scene names one shared spelling for code that refers to scenes by name.
 */
#pragma once

namespace lawn::GameKeys {

inline constexpr const char* InitialSceneName = "Initial";
inline constexpr const char* MainSceneName = "Main";

}  // namespace lawn::GameKeys
