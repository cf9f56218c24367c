/*
 * Drives the sound manager, its effects and the music track on a real engine, with a recorder
 * collecting the play and stop events of the audio sources. The first fixture builds a small tree
 * of effects and then runs the manager's Construct, which hands out the sources; the tests play
 * effects and compare the recorded events or the state of the source. The second fixture wakes a
 * track with a given scale and sync points and moves its playback position by hand, so that notes
 * and sync data can be checked at exact times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/sound/SoundEffect.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Track.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

using Kind = engine::AudioEvent::Kind;

// A sound manager with the shared source on its own object, one effect beneath it that uses the
// shared source, one with a source of its own, and one on an inactive child.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        // A fixed seed makes the random clips, pitches and start times the same in every run.
        engine::Random::InitState(11);
        root = engine.sceneManager().LoadScene("Boot").CreateRoot("Sounds");
        sfx = root->AddComponent<engine::AudioSource>();
        // Volume and pitch differ from 1 on purpose: the tests can then tell a value taken from
        // the source's initial settings from one that was set to 1.
        sfx->SetVolume(0.8f);
        sfx->SetPitch(1.5f);
        manager = root->AddComponent<SoundManager>();
        // Must be set before Construct runs below, which passes this source on to effects that
        // have none of their own.
        manager->sfxAudioSource = engine::Ref<engine::AudioSource>(sfx);

        shared = root->CreateChild("Coins")->AddComponent<SoundEffect>();
        for (auto* clip : {&a, &b, &c}) shared->sounds.emplace_back(clip);
        auto* ownObject = root->CreateChild("Fireworks");
        ownSource = ownObject->AddComponent<engine::AudioSource>();
        ownSource->SetVolume(0.3f);
        own = ownObject->AddComponent<SoundEffect>();
        own->sounds.emplace_back(&a);
        // The second argument creates the child inactive, which keeps Construct from reaching this
        // effect.
        hidden = root->CreateChild("Hidden", false)->AddComponent<SoundEffect>();

        // Comes last because Construct looks at the tree as it stands: an effect added afterwards
        // would have no source until someone called its Initialize.
        testing::CallConstruct(*manager, {&progress});
    }

    // Names of the clips started, in order. Stop events are left out, so a test of what was played
    // needn't care whether a source was stopped first.
    std::vector<std::string> ClipsPlayed() const {
        std::vector<std::string> clips;
        for (const auto& event : recorder.Events())
            if (event.kind != Kind::Stop) clips.push_back(event.clip);
        return clips;
    }

    engine::Engine engine;
    engine::AudioRecorder recorder;
    testing::FakeProgressManager progress;
    // The arguments are name, samples and samples per second, so the clips last 1 s, 0.5 s and 2
    // s.
    engine::AudioClip a{"a", 44100, 44100}, b{"b", 22050, 44100}, c{"c", 88200, 44100};
    engine::SceneObject* root = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::AudioSource* ownSource = nullptr;
    SoundManager* manager = nullptr;
    SoundEffect* shared = nullptr;
    SoundEffect* own = nullptr;
    SoundEffect* hidden = nullptr;
};

TEST_F(SoundTest, ConstructHandsSourcesToTheActiveEffects) {
    EXPECT_EQ(shared->AudioSource(), sfx);
    EXPECT_EQ(own->AudioSource(), ownSource);
    EXPECT_EQ(hidden->AudioSource(), nullptr);
}

TEST_F(SoundTest, ToggleTwiceComesBackAndReportsEachState) {
    std::vector<bool> raised;
    manager->OnSoundToggled().Add([&](bool enabled) { raised.push_back(enabled); });
    manager->ToggleSounds();
    EXPECT_FALSE(manager->IsSoundEnabled());
    // Switching sound off deactivates the manager's whole object with the effects beneath it; the
    // second toggle still works because it is a direct call on the manager.
    EXPECT_FALSE(root->activeSelf());
    manager->ToggleSounds();
    EXPECT_TRUE(manager->IsSoundEnabled());
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(SoundTest, TheSwitchComesFromAndGoesToTheRecord) {
    progress.record->IsSoundEnabled = false;
    manager->Load();
    EXPECT_FALSE(manager->IsSoundEnabled());
    EXPECT_FALSE(root->activeSelf());
    // The effect has both clips and a source, so it is the switch alone that keeps it silent.
    shared->Play(1.0f, false);
    EXPECT_TRUE(recorder.Events().empty());

    manager->ToggleSounds();
    // Toggling changes the manager but not the record, which keeps the old value until Save copies
    // the new one into it.
    EXPECT_TRUE(progress.record->IsSoundEnabled == false);
    manager->Save();
    EXPECT_TRUE(progress.record->IsSoundEnabled);
}

TEST_F(SoundTest, PlayGoesThroughTheClipsInTurn) {
    // Four plays over three clips show the turn wrapping round to the first.
    for (int i = 0; i < 4; ++i) shared->Play(0.4f, false);
    EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{"a", "b", "c", "a"}));
    for (const auto& event : recorder.Events()) {
        EXPECT_EQ(event.kind, Kind::PlayOneShot);
        EXPECT_FLOAT_EQ(event.volumeScale, 0.4f);
        EXPECT_FLOAT_EQ(event.volume, 0.8f);
        // The source was set up with pitch 1.5, but a play without random pitch goes out at 1. The
        // volume scale travels beside the source's own volume, which stays 0.8.
        EXPECT_FLOAT_EQ(event.pitch, 1.0f);
    }
}

TEST_F(SoundTest, RandomPitchStaysAroundTheInitialPitch) {
    for (int i = 0; i < 50; ++i) {
        shared->PlayRandom(true);
        const auto& event = recorder.Events().back();
        // The range is 0.1 either side of the initial 1.5. Fifty plays in a row would show a drift
        // if each pitch were built on the one before it.
        EXPECT_GE(event.pitch, 1.4f);
        EXPECT_LE(event.pitch, 1.6f);
        EXPECT_FLOAT_EQ(event.volumeScale, 1.0f);
    }
}

TEST_F(SoundTest, StopAndPlayTakesMinusOneAsTheInitialVolumeButTheRandomFormDoesNot) {
    shared->StopAndPlay(0.5f, false, false);
    EXPECT_FLOAT_EQ(sfx->volume(), 0.5f);
    shared->StopAndPlay(-1.0f, false, false);
    // Back to the 0.8 the source had at construction, not the 0.5 left by the call before.
    EXPECT_FLOAT_EQ(sfx->volume(), 0.8f);
    // The second call in turn plays the second clip, so StopAndPlay advances through the list as
    // Play does.
    EXPECT_EQ(sfx->clip(), &b);
    EXPECT_TRUE(sfx->isPlaying());

    shared->StopAndPlayRandom(0.25f, false, false);
    EXPECT_FLOAT_EQ(sfx->volume(), 0.25f);
    shared->StopAndPlayRandom(-1.0f, false, false);
    // Here -1 has no special meaning: it is taken as a volume and ends up as 0, so the effect
    // plays silently.
    EXPECT_FLOAT_EQ(sfx->volume(), 0.0f);
}

TEST_F(SoundTest, StopAndPlayCanStartAnywhereInTheClip) {
    shared->StopAndPlay(1.0f, false, true);
    const auto& event = recorder.Events().back();
    EXPECT_EQ(event.kind, Kind::Play);
    EXPECT_GE(event.startTime, 0.0f);
    // The first clip in turn is `a`, so the start lies between 0 and 1 s.
    EXPECT_LE(event.startTime, a.length());
    shared->Stop();
    EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(SoundTest, AnEffectWithoutClipsPlaysNothing) {
    // Construct passed over this effect while it was inactive. Activating and initialising it by
    // hand leaves the empty clip list as the reason for its silence.
    hidden->sceneObject().SetActive(true);
    hidden->Initialize(manager);
    hidden->Play(1.0f, true);
    hidden->PlayRandom(false);
    hidden->StopAndPlay(1.0f, false, true);
    EXPECT_TRUE(ClipsPlayed().empty());
}

// Outside a sound manager's tree an effect gets no source: every play is logged and skipped.
TEST_F(SoundTest, AnEffectWithoutASourceLogsAndPlaysNothing) {
    engine::LogCapture log;
    auto* stray = engine.sceneManager().GetActiveScene().CreateRoot("Stray")->AddComponent<SoundEffect>();
    stray->sounds.emplace_back(&a);
    stray->Initialize(nullptr);
    EXPECT_EQ(stray->AudioSource(), nullptr);
    stray->Play(1.0f, true);
    stray->PlayRandom(false);
    stray->StopAndPlay(-1.0f, false, true);
    stray->StopAndPlayRandom(1.0f, true, false);
    stray->Stop();
    auto* unset = engine.sceneManager().GetActiveScene().CreateRoot("Unset")->AddComponent<SoundEffect>();
    unset->Play(1.0f, false);  // never initialized at all
    // Checks the raw events, not ClipsPlayed, so that a recorded stop would fail the test too.
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_TRUE(log.Contains("The sound effect on 'Stray' has no audio source", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("The sound effect on 'Unset' has no audio source", engine::LogLevel::Warning));
    // Six calls were made in all, five on one effect and one on the other, yet each effect warns
    // once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);  // once per effect
}

class TrackTest : public ::testing::Test {
protected:
    // 60 bpm at 100 samples a second: a bar is 400 samples.
    Track& MakeTrack(std::vector<std::string> scale, std::vector<Track::VisualSyncData> syncData,
                     engine::AudioClip* withClip = nullptr) {
        // Inactive until every field is set, because the track works out its bar and beat from the
        // tempo and the clip when it wakes.
        auto* object = engine.sceneManager().LoadScene("Music").CreateRoot("Track", false);
        source = object->AddComponent<engine::AudioSource>();
        source->SetClip(withClip ? withClip : &clip);
        auto* track = object->AddComponent<Track>();
        track->bpm = 60.0f;
        track->scale = std::move(scale);
        track->syncData = std::move(syncData);
        object->SetActive(true);
        return *track;
    }
    void Seek(float seconds) { source->SetTime(seconds); }

    engine::Engine engine;
    engine::AudioRecorder recorder;
    // 1000 samples at 100 a second: 10 s, or two and a half bars.
    engine::AudioClip clip{"song", 1000, 100};
    engine::AudioSource* source = nullptr;
};

TEST_F(TrackTest, BarsAndBeats) {
    Track& track = MakeTrack({"C"}, {});
    // At 60 bpm a beat lasts one second, 100 samples, and a bar has four beats.
    EXPECT_FLOAT_EQ(track.Bar, 400.0f);
    EXPECT_FLOAT_EQ(track.Beat, 100.0f);
}

TEST_F(TrackTest, TheNoteOfTheCurrentBar) {
    Track& track = MakeTrack({"C", "D", "E"}, {});
    struct Case {
        float seconds;
        std::string note;
    };
    // The bar index is the sample position over 400, rounded up, less one. Sample 400 gives 0,
    // still "C"; sample 401 gives 1, "D"; sample 999 gives 2, "E". Position 0 gives -1, which
    // comes round to the last note, so a song that hasn't begun answers "E".
    for (auto [seconds, note] : {Case{0.0f, "E"}, Case{0.01f, "C"}, Case{4.0f, "C"}, Case{4.01f, "D"},
                                 Case{12.0f, "E"}, Case{9.99f, "E"}}) {
        Seek(seconds);
        EXPECT_EQ(track.GetCurrentNote(), note) << seconds;
    }
}

TEST_F(TrackTest, SyncPointsPassedSoFar) {
    Track& track = MakeTrack({}, {{0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 3.0f}});
    track.Play();
    Seek(0.2f);
    // No point has been passed at 0.2 s, so the first one stands in. After that the latest point
    // passed counts: at 1.2 s that is the one at 1.0.
    EXPECT_EQ(track.GetSyncData().intensity, 1.0f);
    Seek(1.2f);
    EXPECT_EQ(track.GetSyncData().intensity, 2.0f);
    Seek(5.0f);
    EXPECT_EQ(track.GetSyncData().intensity, 3.0f);
    EXPECT_EQ(track.GetSyncData(1).time, 1.0f);
    // Indices run from 0 to 2 here. Asking by index throws when out of range, while asking by time
    // falls back to some value.
    EXPECT_THROW(track.GetSyncData(3), engine::ArgumentOutOfRangeError);
}

TEST_F(TrackTest, EmptyScaleAndSyncListsAreSafe) {
    Track& track = MakeTrack({}, {});
    Seek(3.0f);
    // With nothing to choose from, the answers are an empty note and zeroed sync data, not an
    // exception.
    EXPECT_EQ(track.GetCurrentNote(), "");
    Track::VisualSyncData data = track.GetSyncData();
    EXPECT_EQ(data.time, 0.0f);
    EXPECT_EQ(data.intensity, 0.0f);
}

TEST_F(TrackTest, ATrackWithoutAClipHasNoBarsButStillAnswers) {
    // An empty clip, not a null one: MakeTrack takes null to mean the fixture's own ten-second
    // clip. With no samples per second a bar has length 0, and the note must still come out as the
    // last of the scale, as it does at position 0.
    engine::AudioClip silent("silent", 0, 0);
    Track& track = MakeTrack({"C", "D"}, {}, &silent);
    EXPECT_EQ(track.Time(), 0);
    EXPECT_EQ(track.GetCurrentNote(), "D");
}

}  // namespace
}  // namespace lawn
