/*
 * Relates the playback position of an audio source to musical bars and to a list of timed visual
 * points. Awake derives the bar and beat lengths in samples, which GetCurrentNote divides the
 * position by. GetSyncData instead works in seconds and remembers in lastSync how far it has come,
 * so calls in a playing track don't scan from the start.
 */
#include "game/core/sound/Track.h"

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void Track::VisualSyncData::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("time", time);
    visitor.Field("intensity", intensity);
}

void Track::DescribeType(engine::TypeBuilder<Track>& type) { type.Base<engine::Component>().Factory(); }

void Track::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("bpm", bpm);
    visitor.Field("scale", scale);
    visitor.Field("syncData", syncData);
}

void Track::Awake() {
    audio = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    const engine::AudioClip* clip = audio ? audio->clip() : nullptr;
    const float frequency = clip ? static_cast<float>(clip->frequency()) : 0.0f;
    // Four beats of 60 seconds make 240, so 240 / bpm is the seconds in a bar. At 120 bpm and
    // 44100 Hz a bar is 2 s, or 88200 samples, and a beat 22050.
    Bar = 240.0f / bpm * frequency;
    Beat = Bar * 0.25f;
}

bool Track::IsPlaying() const { return audio && audio->isPlaying(); }

std::int32_t Track::Time() const { return audio ? audio->timeSamples() : 0; }

void Track::Play() {
    // Sends the sync scan back to the first point for the new playback.
    lastSync = 0;
    audio->Play();
}

void Track::Stop() { audio->Stop(); }

std::string Track::GetCurrentNote() const {
    const auto count = static_cast<std::int32_t>(scale.size());
    if (count == 0) return {};
    // NaN or overflow (no clip, bpm 0) gives INT32_MIN; the remainder is folded into 1..count
    // so no bar number can index outside the scale.
    const std::int32_t bar = engine::Mathf::CeilToInt(static_cast<float>(Time()) / Bar);
    std::int32_t k = bar % count;
    // With four notes and bars of 88200 samples, position 100000 rounds up to bar 2 and gives
    // scale[1]; position 0 gives remainder 0, folded to 4, so scale[3].
    if (k <= 0) k += count;
    return scale[static_cast<std::size_t>(k - 1)];
}

Track::VisualSyncData Track::GetSyncData() {
    if (syncData.empty()) return {};
    // Entry 0 is also the answer before its own time is reached.
    VisualSyncData answer = syncData[0];
    const float position = audio ? audio->time() : 0.0f;
    // The points must be in ascending time, as the scan stops at the first one not yet reached.
    // With times 0, 2 and 5, position 3 gives entry 1, and the next call starts there. After
    // moving the position back, call ResetSyncData.
    for (std::size_t i = lastSync < 0 ? 0 : static_cast<std::size_t>(lastSync); i < syncData.size(); ++i) {
        if (!(position >= syncData[i].time)) break;
        answer = syncData[i];
        lastSync = static_cast<std::int32_t>(i);
    }
    return answer;
}

Track::VisualSyncData Track::GetSyncData(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= syncData.size())
        throw engine::ArgumentOutOfRangeError("i", std::to_string(i));
    return syncData[static_cast<std::size_t>(i)];
}

}  // namespace lawn
