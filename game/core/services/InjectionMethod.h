/*
 * Selects which objects and class levels a ServicesInjector call reaches.
 */
#pragma once

namespace lawn {

enum class InjectionMethod {
    None = 0,
    Class = 1,
    ClassHierarchy = 2,
    SceneObject = 3,
    SceneObjectTopHierarchyOnly = 4,
    SceneObjectHierarchy = 5,
};

}  // namespace lawn
