#pragma once
// A silent output that takes the sound at the pace a sound card would: a headless player then
// plays in real time (its position moves as the clock does), for machines without sound and for
// tests of what drives the player from outside.

#include <condition_variable>
#include <mutex>

#include "player/audio_sink.h"

namespace tandril::player {

class ClockSink : public AudioSink {
public:
    SinkResult Connect() override { return {}; }
    SinkResult Open(const AudioFormat& format) override;
    // Returns once the samples' time has passed (not counting paused time), or at once when aborted.
    bool Write(std::span<const int16_t> samples) override;
    bool Drain() override;
    void SetPaused(bool paused) override;
    void Abort() override;
    void Close() override {}

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    AudioFormat format_;
    bool paused_ = false;
    bool aborted_ = false;
};

}  // namespace tandril::player
