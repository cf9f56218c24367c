#pragma once
// Components that turn their object by the main camera every frame. They take the camera manager
// from the run's services locator before their first frame; without a main camera they hold
// still.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class ICameraManager;

// Faces the same way as the camera.
class LookAsCamera : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<LookAsCamera>& type);

    ICameraManager* cameraManager = nullptr;

protected:
    void Start() override;
    void Update() override;
};

// Faces the camera.
class LookAtCamera : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<LookAtCamera>& type);

    ICameraManager* cameraManager = nullptr;

protected:
    void Start() override;
    void Update() override;
};

// Tilts about the world x axis only, as the direction away from the camera pitches.
class LookAwayFromCamera : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<LookAwayFromCamera>& type);

    ICameraManager* cameraManager = nullptr;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace lawn
