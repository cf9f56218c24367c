#pragma once
// A beat-timed music track: the note of the current bar from a scale, and visual sync points
// passed so far.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Track : public engine::Component {
public:
    struct VisualSyncData {
        float time = 0.0f;
        float intensity = 0.0f;
        void VisitFields(engine::FieldVisitor& visitor);
    };

    static void DescribeType(engine::TypeBuilder<Track>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    bool IsPlaying() const;
    // Position in samples.
    std::int32_t Time() const;

    void Play();
    void Stop();
    void ResetSyncData() { lastSync = 0; }

    // The note of the current bar: position 0 gives the last note, the first bar the first. An
    // empty scale gives an empty text.
    std::string GetCurrentNote() const;
    // The last sync point passed; without sync points, a zero entry.
    VisualSyncData GetSyncData();
    // ArgumentOutOfRangeError outside the list.
    VisualSyncData GetSyncData(int i) const;

    float bpm = 120.0f;
    std::vector<std::string> scale;
    std::vector<VisualSyncData> syncData;
    // Samples per bar and per beat, set when the track is created.
    float Bar = 0.0f;
    float Beat = 0.0f;

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> audio;
    std::int32_t lastSync = 0;
};

}  // namespace lawn
