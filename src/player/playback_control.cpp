/*
 * Carries one playback between the playing side and any other thread. Deliver waits while paused,
 * drops pieces decoded before a pending seek, scales by the volume and writes to the sink.
 * RequestStop, SetPaused and RequestSeek change flags under mutex_ and wake Deliver through
 * resumed_. A seek is asked with RequestSeek, picked up with PendingSeek and closed with SeekDone,
 * which resets the played time; until then Position reads the target. openFormat_ and
 * playedRemainder_ are touched by the playing side only and stay unlocked.
 */
#include "player/playback_control.h"

#include <algorithm>

#include "player/engine_codes.h"

namespace tandril::player {

// Multiplying before dividing keeps the result exact to the truncation: -32768 at 50 percent gives
// -16384, and the product fits in int because the factor is at most 100.
void ApplyVolume(std::vector<int16_t>& pcm, int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == 100) return;
    for (auto& sample : pcm) sample = static_cast<int16_t>(sample * percent / 100);
}

PlaybackControl::PlaybackControl(std::unique_ptr<AudioSink> sink, int volumePercent) : sink_(std::move(sink)), volume_(volumePercent) {}

// An unchanged format keeps the open sink. On failure a stop asked meanwhile turns the code into
// kEngineStopped, since RequestStop aborts the sink and that failure is expected.
int PlaybackControl::OpenSink(const AudioFormat& format) {
    if (openFormat_ == format) return 0;
    auto opened = sink_->Open(format);
    if (!opened.ok) {
        std::scoped_lock lock(mutex_);
        sinkError_ = opened.error;
        return stop_ ? kEngineStopped : kEngineDeviceError;
    }
    openFormat_ = format;
    return kEngineOk;
}

int PlaybackControl::Deliver(std::vector<int16_t>& pcm, const AudioFormat& format) {
    {
        // Waits for the user: Resume and Stop both end it.
        std::unique_lock lock(mutex_);
        // A seek also ends the wait, so a paused playback can still take a seek between two
        // pieces.
        resumed_.wait(lock, [&] { return !paused_ || stop_ || seek_; });
        if (stop_) return kEngineStopped;
        // Decoded before the seek: not to be heard.
        if (seek_) return kEngineOk;
    }
    if (pcm.empty()) return kEngineOk;
    // Only whole frames are accepted: 5 samples in stereo are refused.
    if (!format.Valid() || pcm.size() % format.channels != 0) return kEngineDecodeError;
    if (int code = OpenSink(format); code != kEngineOk) return code;
    ApplyVolume(pcm, volume_);
    if (!sink_->Write(pcm)) {
        std::scoped_lock lock(mutex_);
        if (stop_) return kEngineStopped;
        if (sinkError_.empty()) sinkError_ = "the sound output failed";
        return kEngineDeviceError;
    }
    // Whole microseconds are added and the rest carried, so that hours of small pieces at any
    // rate do not drift.
    int64_t scaled = static_cast<int64_t>(pcm.size() / format.channels) * 1'000'000 + playedRemainder_;
    // At 44100 Hz one frame gives 1000000 scaled: 22 µs are added and 29800 is carried into the
    // next piece. 441 frames give exactly 10000 µs with nothing carried.
    playedUs_ += scaled / format.sampleRate;
    playedRemainder_ = scaled % format.sampleRate;
    return kEngineOk;
}

void PlaybackControl::RequestSeek(std::chrono::milliseconds position) {
    {
        std::scoped_lock lock(mutex_);
        if (stop_) return;
        // Negative targets become 0, and a newer request replaces a pending one.
        seek_ = std::max(position, std::chrono::milliseconds(0));
    }
    resumed_.notify_all();
}

std::optional<std::chrono::milliseconds> PlaybackControl::PendingSeek() const {
    std::scoped_lock lock(mutex_);
    return seek_;
}

void PlaybackControl::SeekDone(std::chrono::milliseconds asked, std::optional<std::chrono::milliseconds> reached) {
    // The flush drops sound from before the seek that is still in the sink. It happens only when
    // the seek worked and a sink is open.
    if (reached && openFormat_.Valid()) sink_->Flush();
    std::scoped_lock lock(mutex_);
    if (reached) {
        playedUs_ = reached->count() * 1000;
        playedRemainder_ = 0;
    }
    // The seek is cleared only if it is still the one asked, so a newer request stays pending.
    if (seek_ == asked) seek_.reset();
}

std::chrono::milliseconds PlaybackControl::Position() const {
    {
        std::scoped_lock lock(mutex_);
        if (seek_) return *seek_;
    }
    return std::chrono::milliseconds(playedUs_.load() / 1000);
}

void PlaybackControl::PublishInfo(const StreamInfo& info) {
    std::scoped_lock lock(mutex_);
    info_ = info;
}

StreamInfo PlaybackControl::Info() const {
    std::scoped_lock lock(mutex_);
    return info_;
}

std::string PlaybackControl::SinkError() const {
    std::scoped_lock lock(mutex_);
    return sinkError_;
}

void PlaybackControl::RequestStop() {
    {
        std::scoped_lock lock(mutex_);
        stop_ = true;
    }
    resumed_.notify_all();
    // The sink is aborted after stop_ is set, so a Write that fails because of it reads as
    // kEngineStopped in Deliver.
    sink_->Abort();
}

bool PlaybackControl::StopRequested() const {
    std::scoped_lock lock(mutex_);
    return stop_;
}

void PlaybackControl::SetPaused(bool paused) {
    // Held across the sink call, so the sink's pause changes in the same order as paused_ does.
    std::scoped_lock order(pauseOrder_);
    {
        std::scoped_lock lock(mutex_);
        if (stop_ || paused_ == paused) return;
        paused_ = paused;
    }
    resumed_.notify_all();
    sink_->SetPaused(paused);
}

bool PlaybackControl::Paused() const {
    std::scoped_lock lock(mutex_);
    return paused_;
}

}  // namespace tandril::player
