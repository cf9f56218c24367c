/*
 * Runs an AssetLoader against files on disk and checks what its handles report before, at and
 * after delivery. A test asks for an asset by id or for a group by label, steps the engine so that
 * pending requests fall due, then reads the result, the error and the reference count; LoadSync
 * needs no frame. One fixture reads the source tree's fixtures, the other writes its own content
 * and must call Build before it touches the loader. TestConfig::loads is shared by the whole
 * process, so tests compare it with a value taken at their start.
 */
#include "engine/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "AssetTestSupport.h"
#include "engine/assets/BinaryAsset.h"
#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace engine::testing {
namespace {

// An engine first, so the loader delivers in its phase 1.
class AssetLoaderTest : public ::testing::Test {
protected:
    AssetLoaderTest() { RegisterTestTypes(); }

    LogCapture log;
    Engine engine;
    // The loader is constructed from the database, so the database has to be declared first.
    // Members are destroyed in reverse order, so the loader also goes before the database and the
    // engine.
    AssetDatabase database{FixturesRoot()};
    AssetLoader loader{database};

    void Frames(int count) { engine.RunFrames(count); }
};

// The loader over a temporary content root.
class TempLoaderTest : public ::testing::Test {
protected:
    TempLoaderTest() { RegisterTestTypes(); }

    // Call this once per test, before the loader is first used. The database comes first because
    // the loader is built on it; a second call would destroy the database while the old loader
    // still stood on it.
    void Build() {
        database.emplace(content.Root());
        loader.emplace(*database);
    }

    LogCapture log;
    Engine engine;
    TempContent content;
    // Both stay empty until Build, so that a test can write its files first. Dereferencing either
    // one earlier is undefined behaviour.
    std::optional<AssetDatabase> database;
    std::optional<AssetLoader> loader;
};

TEST_F(AssetLoaderTest, ConfigIsBuiltFromItsTypeTag) {
    AsyncLoad load = loader.LoadSync("configs/game");
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    auto* config = load.ResultAs<TestConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->name, "game");
    EXPECT_EQ(config->lives, 5);
    EXPECT_EQ(config->title, "City");
    EXPECT_EQ(config->factor, 0.5);  // not in the data: the constructor's value
    EXPECT_EQ(config->prefab.id, "templates/Worker");
    // The map is not read directly: it arrives as the lists keyData and valueData, and
    // ListDictionary::OnAfterDeserialize pairs them by index. A key that occurs twice keeps its
    // last value.
    EXPECT_EQ(config->names.entries, (std::map<std::int32_t, std::string>{{1, "c"}, {2, "b"}}));
    // The flag is set in OnAfterDeserialize when names has entries or lives differs from 3, so it
    // proves that the nested struct or the plain field was filled before that callback ran.
    EXPECT_TRUE(config->afterDeserializeSawFields);

    // JSON has no number literal for infinity, so this covers a double field that ends up holding
    // one all the same.
    auto* tiers = loader.LoadSync("configs/tiers").ResultAs<TestConfig>();
    ASSERT_NE(tiers, nullptr);
    EXPECT_TRUE(std::isinf(tiers->factor));
}

// Each case breaks at a different point: the type tag, the kind of type it names, a field's value,
// the JSON text, a component inside a template, and an id without a file. Whatever the point, the
// handle is done at once, its message names the id and the reason, and the same message is logged
// as an error.
TEST_F(TempLoaderTest, FailuresNameTheAssetAndTheReason) {
    content.Write("unknown.json", R"({"type": "NoSuchType"})");
    content.Write("notconfig.json", R"({"type": "TestRecorder"})");
    content.Write("badfield.json", R"({"type": "TestConfig", "data": {"lives": "many"}})");
    content.Write("broken.json", R"({"type": "TestConfig", )");
    content.Write("template.json", R"({"type": "Template", "root": {"components": [{"type": "Nope"}]}})");
    Build();
    struct Case {
        const char* id;
        const char* reason;
    };
    const Case cases[] = {
        {"unknown", "unknown type tag 'NoSuchType'"},
        {"notconfig", "not a config asset type"},
        {"badfield", "field 'lives'"},
        {"broken", "not a JSON object"},
        {"template", "no type named 'Nope'"},
        {"missing", "no asset has this id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        AsyncLoad load = loader->LoadSync(c.id);
        ASSERT_TRUE(load.IsDone());
        EXPECT_FALSE(load.Succeeded());
        EXPECT_EQ(load.Result(), nullptr);
        EXPECT_NE(load.Error().find("Failed to load asset '" + std::string(c.id) + "'"), std::string::npos) << load.Error();
        EXPECT_NE(load.Error().find(c.reason), std::string::npos) << load.Error();
        EXPECT_TRUE(log.Contains(load.Error(), LogLevel::Error));
        // A failed load keeps no reference, so the caller has nothing to release.
        EXPECT_EQ(loader->ReferenceCount(c.id), 0);
    }
}

// With latency 3 the loop runs two frames that must leave the handle pending, and the third
// completes it. The frame count carries over between rounds: the requests are made at counts 0, 1
// and 3 and complete in frames 1, 3 and 6.
TEST_F(AssetLoaderTest, AsyncLoadCompletesInPhaseOneOfTheFrameItsLatencyNames) {
    for (int latency : {1, 2, 3}) {
        SCOPED_TRACE(latency);
        loader.SetLatencyFrames(latency);
        long long requested = engine.time().frameCount();
        long long completedIn = -1;
        int phase = -1;
        AsyncLoad load = loader.LoadAsync("configs/game");
        load.OnCompleted([&](const AsyncLoad& done) {
            EXPECT_TRUE(done.Succeeded());
            completedIn = engine.time().frameCount();
            phase = engine.currentPhase();
        });
        EXPECT_FALSE(load.IsDone());
        for (int i = 0; i < latency - 1; ++i) {
            Frames(1);
            EXPECT_FALSE(load.IsDone());
        }
        Frames(1);
        EXPECT_EQ(completedIn, requested + latency);
        EXPECT_EQ(phase, 1);
        // This drops the only reference and so unloads the asset. Without it the next round would
        // measure a request for an asset that is already in memory.
        loader.Release(load);
    }
}

// The request is made inside frame 2's update, with the default latency of one frame. It has to
// wait for the delivery in frame 3, and the fourth frame shows that the callback does not come
// later than that.
TEST_F(AssetLoaderTest, RequestMadeDuringAFrameCompletesInTheNextFrame) {
    AsyncLoad load;
    long long completedIn = -1;
    auto subscription = engine.OnUpdate.Subscribe([&] {
        if (engine.time().frameCount() != 2) return;
        load = loader.LoadAsync("configs/game");
        load.OnCompleted([&](const AsyncLoad&) { completedIn = engine.time().frameCount(); });
    });
    Frames(4);
    EXPECT_EQ(completedIn, 3);
}

TEST_F(AssetLoaderTest, LatencyZeroCompletesInsideTheCall) {
    loader.SetLatencyFrames(0);
    AsyncLoad load = loader.LoadAsync("configs/game");
    ASSERT_TRUE(load.IsDone());
    // A callback added to a handle that is already done runs at once, inside OnCompleted;
    // otherwise code that works with a latency would miss its completion at latency zero.
    bool called = false;
    load.OnCompleted([&](const AsyncLoad&) { called = true; });
    EXPECT_TRUE(called);

    std::vector<std::string> seen;
    bool completed = false;
    // The per-asset callback is passed with the call, because at latency zero the assets are
    // delivered before LoadLabelAsync returns. No frame has run by the end, so the frame count is
    // still 0.
    LabelLoad label = loader.LoadLabelAsync("configs", [&](Object* asset) { seen.push_back(asset->name); });
    label.OnCompleted([&](const LabelLoad& done) { completed = done.Succeeded(); });
    EXPECT_EQ(seen, (std::vector<std::string>{"game", "tiers"}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine.time().frameCount(), 0);
    EXPECT_THROW(loader.SetLatencyFrames(-1), ArgumentOutOfRangeError);
}

TEST_F(AssetLoaderTest, JoinedRequestsShareOneLoadAndEachHoldsAReference) {
    int loadsBefore = TestConfig::loads;
    AsyncLoad first = loader.LoadAsync("configs/game");
    AsyncLoad second = loader.LoadAsync("configs/game");
    // References count from the request, not from delivery: two are held here while the asset
    // itself is not loaded yet.
    EXPECT_EQ(loader.ReferenceCount("configs/game"), 2);
    EXPECT_FALSE(loader.IsLoaded("configs/game"));
    Frames(1);
    ASSERT_TRUE(first.Succeeded());
    ASSERT_TRUE(second.Succeeded());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(TestConfig::loads, loadsBefore + 1);

    AsyncLoad third = loader.LoadSync("configs/game");  // answered from the cache
    EXPECT_EQ(third.Result(), first.Result());
    EXPECT_EQ(TestConfig::loads, loadsBefore + 1);
    EXPECT_EQ(loader.ReferenceCount("configs/game"), 3);

    // The Ref serves as a witness. It holds no loader reference and turns empty when the object is
    // destroyed, which shows exactly which release frees the asset: the count goes 3, 2, 1, and
    // the last one takes it to 0.
    Ref<Object> asset(first.Result());
    EXPECT_TRUE(loader.Release(first));
    // A handle gives back its own reference only once. If the second call counted too, it would
    // take the reference that second or third still relies on.
    EXPECT_FALSE(loader.Release(first));  // one reference per request
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_TRUE(loader.Release(third));
    EXPECT_TRUE(asset);
    EXPECT_TRUE(loader.Release(second));
    EXPECT_FALSE(asset);  // the last release freed it
    EXPECT_FALSE(loader.IsLoaded("configs/game"));
    EXPECT_EQ(loader.ReferenceCount("configs/game"), 0);

    // The asset was freed, so this request reads the file again and the load counter rises by a
    // second step.
    AsyncLoad again = loader.LoadSync("configs/game");
    EXPECT_TRUE(again.Succeeded());
    EXPECT_EQ(TestConfig::loads, loadsBefore + 2);
}

// Both requests share one load, so a cancel must not stop it. The cancelled handle stays not done
// for good and its callback never runs; two frames, one more than the latency, would expose a late
// call.
TEST_F(AssetLoaderTest, ReleasingAPendingRequestCancelsOnlyThatRequest) {
    AsyncLoad cancelled = loader.LoadAsync("configs/game");
    AsyncLoad kept = loader.LoadAsync("configs/game");
    bool cancelledRan = false;
    cancelled.OnCompleted([&](const AsyncLoad&) { cancelledRan = true; });
    EXPECT_TRUE(loader.Release(cancelled));
    Frames(2);
    EXPECT_FALSE(cancelledRan);
    EXPECT_FALSE(cancelled.IsDone());
    EXPECT_TRUE(kept.Succeeded());
    EXPECT_EQ(loader.ReferenceCount("configs/game"), 1);
}

// Releasing a handle from its own callback drops the callbacks still queued on it, but not those
// of other handles on the same asset. The releasing, joined and label requests each hold a
// reference to configs/game, so two releases leave 1.
TEST_F(AssetLoaderTest, ACallbackThatReleasesItsHandleStopsThatHandlesOtherCallbacks) {
    std::vector<std::string> ran;
    AsyncLoad releasing = loader.LoadAsync("configs/game");
    AsyncLoad joined = loader.LoadAsync("configs/game");
    releasing.OnCompleted([&](const AsyncLoad& done) {
        ran.push_back("releasing 1");
        loader.Release(done);
    });
    releasing.OnCompleted([&](const AsyncLoad&) { ran.push_back("releasing 2"); });
    joined.OnCompleted([&](const AsyncLoad&) { ran.push_back("joined"); });
    LabelLoad label = loader.LoadLabelAsync("configs");
    label.OnCompleted([&](const LabelLoad& done) {
        ran.push_back("label 1");
        loader.Release(done);
    });
    label.OnCompleted([&](const LabelLoad&) { ran.push_back("label 2"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"releasing 1", "joined", "label 1"}));
    EXPECT_TRUE(joined.Succeeded());
    EXPECT_EQ(loader.ReferenceCount("configs/game"), 1);
}

// The synchronous call gets its result now, yet the earlier handle is not completed early: its
// callbacks still come in the frame they were due. Both end up with the same object.
TEST_F(AssetLoaderTest, LoadSyncOvertakesAPendingLoadWhichStillCompletesWhenDue) {
    AsyncLoad pending = loader.LoadAsync("configs/game");
    AsyncLoad now = loader.LoadSync("configs/game");
    ASSERT_TRUE(now.Succeeded());
    EXPECT_FALSE(pending.IsDone());
    Frames(1);
    EXPECT_EQ(pending.Result(), now.Result());
}

TEST_F(TempLoaderTest, FailedLoadFailsEveryWaiterAndIsNotCached) {
    content.Write("configs/bad.json", R"({"type": "TestConfig", "data": {"lives": "three"}})");
    Build();
    AsyncLoad first = loader->LoadAsync("configs/bad");
    AsyncLoad second = loader->LoadAsync("configs/bad");
    int failures = 0;
    // The negated success flag adds 1 for each failed handle, so a total of 2 means that both
    // waiters were told.
    for (auto* load : {&first, &second}) load->OnCompleted([&](const AsyncLoad& done) { failures += !done.Succeeded(); });
    engine.RunFrames(1);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(first.Error(), second.Error());
    EXPECT_NE(first.Error().find("configs/bad"), std::string::npos);
    EXPECT_FALSE(loader->IsLoaded("configs/bad"));
    EXPECT_EQ(loader->ReferenceCount("configs/bad"), 0);
    // The failure already dropped the reference, so Release has nothing to give back and returns
    // false.
    EXPECT_FALSE(loader->Release(first));

    // The file is replaced under the same id without another Build. The retry can succeed only
    // because the failure was not remembered and the file is read again.
    content.Write("configs/bad.json", R"({"type": "TestConfig", "data": {"lives": 3}})");
    AsyncLoad retry = loader->LoadAsync("configs/bad");
    engine.RunFrames(1);
    EXPECT_TRUE(retry.Succeeded()) << retry.Error();
}

// An asset pointer in a field loads its target and holds a reference to it for as long as the
// owner is loaded. Here list points to a and b, and b points to a as well.
TEST_F(TempLoaderTest, AssetPointersLoadTheirTargetsAndHoldThemWhileNeeded) {
    content.Write("list.json", R"({"type": "TestConfig", "data": {"items": [{"$asset": "a"}, {"$asset": "b"}, null]}})");
    content.Write("a.json", R"({"type": "TestConfig", "data": {"title": "A"}})");
    content.Write("b.json", R"({"type": "TestConfig", "data": {"title": "B", "items": [{"$asset": "a"}]}})");
    content.Write("loop1.json", R"({"type": "TestConfig", "data": {"items": [{"$asset": "loop2"}]}})");
    content.Write("loop2.json", R"({"type": "TestConfig", "data": {"items": [{"$asset": "loop1"}]}})");
    content.Write("wrong.json", R"({"type": "TestConfig", "data": {"items": [{"$asset": "image.png"}]}})");
    content.Write("dangling.json", R"({"type": "TestConfig", "data": {"items": [{"$asset": "gone"}]}})");
    content.Write("image.png", "bytes");
    Build();

    AsyncLoad list = loader->LoadSync("list");
    auto* config = list.ResultAs<TestConfig>();
    ASSERT_NE(config, nullptr) << list.Error();
    ASSERT_EQ(config->items.size(), 3u);
    EXPECT_EQ(config->items[0]->title, "A");
    // Both routes to a must lead to the same object, not to two copies.
    EXPECT_EQ(config->items[1]->items.at(0), config->items[0]);
    EXPECT_EQ(config->items[2], nullptr);
    EXPECT_EQ(loader->ReferenceCount("a"), 2);  // held by the list and by b
    EXPECT_EQ(loader->IdOf(*config->items[1]), "b");

    // Releasing list lets go of a and b. With b unloaded its hold on a ends too, so a goes from 2
    // to 0 and nothing is left.
    EXPECT_TRUE(loader->Release(list));
    EXPECT_FALSE(loader->IsLoaded("list"));
    EXPECT_FALSE(loader->IsLoaded("a"));
    EXPECT_FALSE(loader->IsLoaded("b"));

    struct Case {
        const char* id;
        const char* reason;
    };
    // In each case the error comes from the target, yet the message must also name the field that
    // pointed to it. For loop1 the chain is loop1, loop2, loop1 again, and it is refused there
    // instead of recursing without end.
    const Case failures[] = {
        {"loop1", "circular asset reference to 'loop1'"},
        {"wrong", "not of the field's type"},
        {"dangling", "Failed to load asset 'gone'"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.id);
        AsyncLoad load = loader->LoadSync(c.id);
        EXPECT_FALSE(load.Succeeded());
        EXPECT_NE(load.Error().find(c.reason), std::string::npos) << load.Error();
        EXPECT_NE(load.Error().find("field 'items[0]'"), std::string::npos) << load.Error();
    }
    // Nothing a failed load pulled in stays behind.
    EXPECT_FALSE(loader->IsLoaded("loop2"));
    EXPECT_FALSE(loader->IsLoaded("image.png"));
}

TEST_F(AssetLoaderTest, LabelLoadDeliversEachAssetThenCompletes) {
    std::vector<std::string> events;
    LabelLoad label = loader.LoadLabelAsync("configs", [&](Object* asset) { events.push_back(asset->name); });
    label.OnCompleted([&](const LabelLoad& done) {
        events.push_back(done.Succeeded() ? "done" : "failed");
        EXPECT_EQ(done.Results().size(), 2u);
    });
    // The ids come in the same order as the deliveries checked below. Each asset already holds one
    // reference for the label while the load is pending.
    EXPECT_EQ(loader.ResolveLabel("configs"), (std::vector<std::string>{"configs/game", "configs/tiers"}));
    EXPECT_EQ(loader.ReferenceCount("configs/game"), 1);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"game", "tiers", "done"}));
    ASSERT_EQ(label.Results().size(), 2u);
    EXPECT_EQ(label.Results()[1]->name, "tiers");

    // One release gives back the references of the whole group, and the handle's result list
    // empties with it.
    EXPECT_TRUE(loader.Release(label));
    EXPECT_FALSE(loader.IsLoaded("configs/game"));
    EXPECT_FALSE(loader.IsLoaded("configs/tiers"));
    EXPECT_TRUE(label.Results().empty());
}

// The asset that loads is still handed to the per-asset callback, although the label as a whole
// then fails and releases it. A pointer received there must therefore not be kept before the label
// has completed with success.
TEST_F(TempLoaderTest, LabelLoadWithAFailingAssetFailsAndReleasesTheRest) {
    content.Write("a.json", R"({"type": "TestConfig", "labels": ["L"]})");
    content.Write("b.json", R"({"type": "NoSuchType", "labels": ["L"]})");
    Build();
    std::vector<std::string> loaded;
    LabelLoad label = loader->LoadLabelAsync("L", [&](Object* asset) { loaded.push_back(asset->name); });
    engine.RunFrames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"a"});
    ASSERT_TRUE(label.IsDone());
    EXPECT_FALSE(label.Succeeded());
    EXPECT_NE(label.Error().find("'b'"), std::string::npos) << label.Error();
    EXPECT_TRUE(label.Results().empty());
    EXPECT_EQ(loader->ReferenceCount("a"), 0);

    // A label that no asset carries is a failure, not an empty success, and it is reported with
    // the usual latency rather than inside the call.
    LabelLoad none = loader->LoadLabelAsync("nobody");
    EXPECT_FALSE(none.IsDone());
    engine.RunFrames(1);
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Succeeded());
    EXPECT_NE(none.Error().find("nobody"), std::string::npos);
}

TEST_F(AssetLoaderTest, OtherFilesLoadAsBytesOrThroughTheirTypeLoader) {
    AsyncLoad raw = loader.LoadSync("sprites/dot.png");
    auto* bytes = raw.ResultAs<BinaryAsset>();
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->type(), "Texture");
    // This stops the test before the index below could run past the end; a PNG file has the letter
    // P as its second byte.
    ASSERT_GE(bytes->bytes().size(), 4u);
    EXPECT_EQ(bytes->bytes()[1], 'P');
    // The raw bytes must be unloaded first, or the next LoadSync would answer from the cache and
    // never reach the new type loader.
    loader.Release(raw);

    loader.SetTypeLoader("Texture", [](const AssetEntry& entry, const std::vector<std::uint8_t>& data) {
        auto object = std::make_unique<BinaryAsset>("Decoded", std::vector<std::uint8_t>(data.begin(), data.begin() + 4));
        object->name = entry.id;
        // The plain pointer has to be taken before the move, since the unique_ptr is null
        // afterwards. LoadedAsset receives ownership and the result to hand out as two separate
        // values.
        Object* result = object.get();
        return LoadedAsset{std::move(object), result};
    });
    auto* decoded = loader.LoadSync("sprites/dot.png").ResultAs<BinaryAsset>();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->type(), "Decoded");
    EXPECT_EQ(decoded->bytes().size(), 4u);
}

// Both loads fall due in the same frame, so the throw from the first callback must neither leave
// RunFrames nor keep the second from running.
TEST_F(AssetLoaderTest, AnExceptionInACallbackIsLoggedAndOthersStillRun) {
    AsyncLoad first = loader.LoadAsync("configs/game");
    AsyncLoad second = loader.LoadAsync("configs/tiers");
    first.OnCompleted([](const AsyncLoad&) { throw InvalidOperationError("boom"); });
    bool secondRan = false;
    second.OnCompleted([&](const AsyncLoad&) { secondRan = true; });
    Frames(1);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST(AssetLoaderLifetimeTest, HandlesOutliveTheLoaderSafely) {
    RegisterTestTypes();
    AssetDatabase database(FixturesRoot());
    // Declared outside the inner block so that the handle survives the loader. The asset goes with
    // the loader, and the handle must then report null instead of a dangling pointer.
    AsyncLoad load;
    {
        AssetLoader loader(database);  // no engine: delivered by hand
        load = loader.LoadAsync("configs/game");
        loader.Deliver();
        ASSERT_TRUE(load.Succeeded());
    }
    EXPECT_EQ(load.Result(), nullptr);
}

}  // namespace
}  // namespace engine::testing
