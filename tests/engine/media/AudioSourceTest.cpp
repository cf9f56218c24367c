/*
 * Drives an audio source inside a running engine and observes it from two sides: its own state,
 * and the events a recorder receives in place of audible output. Time advances when a test calls
 * RunFrames, so positions follow from the number of frames and the step. Settings made on the
 * source travel with the events it emits.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

// Builds a fresh engine, scene and source for each test. The source holds a pointer to the clip
// member, and object and source are plain pointers to things created through the scene.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        object = engine.sceneManager().LoadScene("audio").CreateRoot("speaker");
        source = object->AddComponent<AudioSource>();
        source->SetClip(&clip);
    }

    Engine engine;
    LogCapture log;
    AudioRecorder recorder;
    // 44100 samples at 44100 per second, so seconds and fractions of the clip are the same number.
    AudioClip clip{"beep", 44100, 44100};  // one second
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaybackRunsInUnscaledTimeAndEndsWithTheClip) {
    source->SetTime(0.25f);
    source->Play();
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].kind, Kind::Play);
    EXPECT_EQ(recorder.Events()[0].clip, "beep");
    EXPECT_FLOAT_EQ(recorder.Events()[0].startTime, 0.25f);

    // A time scale of 0 freezes scaled time, so the progress below can come from unscaled time
    // alone.
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(30, 1.0 / 60.0);
    EXPECT_TRUE(source->isPlaying());
    // 0.25 at the start plus 30 / 60 gives 0.75 seconds, or sample 0.75 * 44100 = 33075.
    EXPECT_NEAR(source->time(), 0.75f, 1e-4f);
    EXPECT_NEAR(source->timeSamples(), 33075, 2);

    // Another third of a second runs past the end at 1.0; the source then stops, rewinds to 0 and
    // reports a Stop event.
    engine.RunFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(recorder.Events().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, LoopingWrapsInsteadOfStopping) {
    source->loop = true;
    source->Play();
    // 75 frames are 1.25 seconds, one full pass and a quarter of the next.
    engine.RunFrames(75, 1.0 / 60.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotCarriesItsScaleAndTheSourceVolume) {
    AudioClip coin("coin", 4410, 44100);
    source->SetVolume(0.5f);
    source->SetPitch(1.2f);
    source->PlayOneShot(&coin, 0.4f);
    ASSERT_EQ(recorder.Events().size(), 1u);
    const auto& event = recorder.Events()[0];
    EXPECT_EQ(event.kind, Kind::PlayOneShot);
    EXPECT_EQ(event.clip, "coin");
    // Scale and source volume arrive separately, as 0.4 and 0.5, and not multiplied to 0.2.
    EXPECT_FLOAT_EQ(event.volumeScale, 0.4f);
    EXPECT_FLOAT_EQ(event.volume, 0.5f);
    EXPECT_FLOAT_EQ(event.pitch, 1.2f);
    // isPlaying follows the source's main clip; a one-shot does not set it.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceIsSilent) {
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder.Events().back().kind, Kind::Stop);

    // Emptied so that the Stop from deactivation does not hide whether the two calls below emit
    // something.
    recorder.Clear();
    source->Play();
    source->PlayOneShot(&clip, 1.0f);
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source", LogLevel::Warning));
}

TEST_F(AudioSourceTest, AssigningAClipStopsAndRewinds) {
    source->Play();
    engine.RunFrames(6, 1.0 / 60.0);
    // Assigning the same clip again still stops playback and discards the 0.1 seconds already
    // played.
    source->SetClip(&clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, SettingsAreClamped) {
    source->SetVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetPitch(9.0f);
    EXPECT_EQ(source->pitch(), 3.0f);
    // The position is limited to the clip's length of one second, so this depends on a clip being
    // assigned.
    source->SetTime(5.0f);
    EXPECT_EQ(source->time(), 1.0f);
    source->SetClip(nullptr);
    // Without a clip there is nothing to play, and the source stays stopped.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
