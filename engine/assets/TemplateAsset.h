#pragma once
// A loaded object template: the object tree built once from the template's data, kept in a
// holder scene that is never loaded, so the template itself never gets lifecycle callbacks. The
// loader hands out the root object; clones are made with Instantiate.
#include <memory>
#include <string>

#include "engine/object/Object.h"

namespace engine {

class Scene;
class SceneObject;

class TemplateAsset : public Object {
public:
    explicit TemplateAsset(std::string id);
    ~TemplateAsset() override;

    Scene& holder() const { return *holder_; }
    SceneObject* root() const { return root_; }
    void SetRoot(SceneObject* root) { root_ = root; }

private:
    std::unique_ptr<Scene> holder_;
    SceneObject* root_ = nullptr;
};

}  // namespace engine
