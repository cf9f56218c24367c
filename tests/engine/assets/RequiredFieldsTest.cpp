// Required members: read and written like any field, and a checker reports those left empty by
// path, nested structs and list elements included.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/types/FieldVisitor.h"

namespace engine::testing {
namespace {

using nlohmann::json;

// A plain struct without a base class. It is visited as a list element and as a nested member of
// Wiring, and also passed to the checker directly. Its optional pointer stays null throughout and
// must never be reported.
struct Entry {
    AssetReference asset;
    Object* optional = nullptr;
    void VisitFields(FieldVisitor& v) {
        v.Required("asset", asset);
        v.Field("optional", optional);
    }
};

class Wiring : public Component {
public:
    // The checker reports paths in the order of these calls, so moving a line here changes the
    // lists the tests expect.
    void VisitFields(FieldVisitor& v) override {
        v.Required("target", target);
        v.Required("raw", raw);
        v.Field("optional", optional);
        v.Required("list", list);
        v.Field("entries", entries);
        v.Field("single", single);
    }
    Ref<SceneObject> target;
    SceneObject* raw = nullptr;
    Ref<SceneObject> optional;
    std::vector<Ref<SceneObject>> list;
    std::vector<Entry> entries;
    Entry single;
};

TEST(RequiredFieldsTest, ACheckerNamesEveryEmptyRequiredMemberByItsPath) {
    Scene holder("holder");
    SceneObject* object = holder.CreateRoot("Object");
    auto* wiring = object->AddComponent<Wiring>();
    // Only the second handle is empty, so the path is list[1] and not list. In the same way
    // entries[1] is reported because it was left at its default, while entries[0] and single have
    // an asset.
    wiring->list = {Ref<SceneObject>(object), Ref<SceneObject>()};
    wiring->entries.resize(2);
    wiring->entries[0].asset = AssetReference("sprites/A");
    wiring->single.asset = AssetReference("sprites/B");
    EXPECT_EQ(FindEmptyRequiredFields(*wiring),
              (std::vector<std::string>{"target", "raw", "list[1]", "entries[1].asset"}));

    wiring->target = object;
    wiring->raw = object;
    // A required list without elements is reported under its own name. The pop_back removes the
    // entry that had no asset.
    wiring->list.clear();
    wiring->entries.pop_back();
    EXPECT_EQ(FindEmptyRequiredFields(*wiring), (std::vector<std::string>{"list"}));  // an empty list is empty

    // A destroyed target leaves its handle empty.
    wiring->list = {Ref<SceneObject>(object)};
    wiring->single.asset = AssetReference("sprites/B");
    // The target moves to a child so that it can be destroyed alone; raw and list still point to
    // the living parent and stay off the report.
    SceneObject* child = object->CreateChild("Child");
    wiring->target = child;
    EXPECT_TRUE(FindEmptyRequiredFields(*wiring).empty());
    DestroyImmediate(child);
    EXPECT_EQ(FindEmptyRequiredFields(*wiring), (std::vector<std::string>{"target"}));
}

TEST(RequiredFieldsTest, RequiredMembersReadAndWriteAsFields) {
    Entry entry;
    // An asset reference is stored as an object with an $asset key, and writing must give back the
    // same form that was read.
    const json data = {{"asset", {{"$asset", "sprites/A"}}}};
    auto reader = FieldVisitor::Reader(data, "entry");
    entry.VisitFields(reader);
    EXPECT_EQ(entry.asset.id, "sprites/A");

    json written;
    auto writer = FieldVisitor::Writer(written, "entry");
    entry.VisitFields(writer);
    EXPECT_EQ(written.at("asset"), data.at("asset"));

    // A missing key keeps the default, as for any field; only a checker calls it empty.
    Entry missing;
    const json none = json::object();
    auto emptyReader = FieldVisitor::Reader(none, "entry");
    EXPECT_NO_THROW(missing.VisitFields(emptyReader));
    EXPECT_EQ(FindEmptyRequiredFields(missing), (std::vector<std::string>{"asset"}));
}

}  // namespace
}  // namespace engine::testing
