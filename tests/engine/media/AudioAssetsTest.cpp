/*
 * Loads sound files from a temporary directory through the real asset database and loader, and
 * checks both the decoded clip and the error texts. The fixture writes the files, opens the
 * database on that directory, builds the loader on the database and registers the audio loaders,
 * in that order. The tests then request files by their path relative to the root and inspect the
 * finished load.
 */
#include "engine/audio/AudioAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "tests/engine/media/WavTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace engine::testing;

class AudioAssetsTest : public ::testing::Test {
protected:
    AudioAssetsTest() {
        // The process id keeps test processes running at the same time out of each other's files.
        root = fs::temp_directory_path() / ("lawncity-audio-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(root);
        fs::create_directories(root / "audio");
        // Two frames of interleaved stereo. The files are written before the database is created
        // over the directory.
        Write("audio/Chime.wav", Wav({.channels = 2, .sampleRate = 22050}, Pcm16({16384, -16384, 8192, 0})));
        Write("audio/Broken.wav", {'R', 'I', 'F', 'F', 1, 2});
        Write("audio/Music.ogg", {'O', 'g', 'g', 'S'});
        database = std::make_unique<AssetDatabase>(root);
        loader = std::make_unique<AssetLoader>(*database);
        RegisterAudioAssetLoaders(*loader);
    }
    ~AudioAssetsTest() override {
        // The loader was built on the database and is released first, before its files are
        // deleted.
        loader.reset();
        // The overload taking an error code does not throw on file system errors, which matters
        // inside a destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The parent directory must already exist, because opening an output stream does not create
    // it.
    void Write(const std::string& id, const Bytes& bytes) {
        std::ofstream out(root / id, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Declared first, so it is constructed before the database and loader and destroyed after
    // them.
    LogCapture log;
    fs::path root;
    std::unique_ptr<AssetDatabase> database;
    std::unique_ptr<AssetLoader> loader;
};

TEST_F(AudioAssetsTest, WavFilesLoadAsClipsWithTheirSamples) {
    const AsyncLoad load = loader->LoadSync("audio/Chime.wav");
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    const auto* clip = load.ResultAs<AudioClip>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "audio/Chime.wav");
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    // Counts frames, not values: four values over two channels make 2.
    EXPECT_EQ(clip->samples(), 2);
    ASSERT_NE(clip->data(), nullptr);
    // 16-bit values are divided by 32768, so 16384 becomes 0.5. These quotients are exact in
    // float, which allows a plain comparison.
    EXPECT_EQ(*clip->data(), (std::vector<float>{0.5f, -0.5f, 0.25f, 0.0f}));
}

TEST_F(AudioAssetsTest, SoundsThatCannotBeReadFailTheirLoad) {
    const AsyncLoad broken = loader->LoadSync("audio/Broken.wav");
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_NE(broken.Error().find("sound 'audio/Broken.wav': bad WAV file: not a RIFF/WAVE file"), std::string::npos)
        << broken.Error();
    const AsyncLoad ogg = loader->LoadSync("audio/Music.ogg");
    EXPECT_FALSE(ogg.Succeeded());
    EXPECT_NE(ogg.Error().find("only WAV sound files are read"), std::string::npos) << ogg.Error();
}

}  // namespace
}  // namespace engine
