/*
 * Paces writes by waiting on a condition variable for as long as the samples would take to play.
 * One mutex guards the format and the pause and abort flags, and SetPaused and Abort notify under
 * it, so calls from other threads wake a blocked Write.
 */
#include "player/clock_sink.h"

#include <chrono>

namespace tandril::player {

SinkResult ClockSink::Open(const AudioFormat& format) {
    if (!format.Valid()) return SinkResult::Failure("invalid format");
    std::scoped_lock lock(mutex_);
    format_ = format;
    return {};
}

bool ClockSink::Write(std::span<const int16_t> samples) {
    std::unique_lock lock(mutex_);
    if (!format_.Valid()) return false;
    const auto frames = static_cast<long long>(samples.size()) / format_.channels;
    // Frames over rate: 4410 stereo samples at 44100 Hz are 2205 frames, or 50000 microseconds.
    auto left = std::chrono::microseconds(frames * 1'000'000 / format_.sampleRate);
    while (!aborted_ && left.count() > 0) {
        if (paused_) {
            // Bounded like every wait: a resume or an abort ends it sooner.
            changed_.wait_for(lock, std::chrono::milliseconds(200), [&] { return aborted_ || !paused_; });
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        changed_.wait_for(lock, left, [&] { return aborted_ || paused_; });
        // Only the time actually waited is subtracted, so a pause that wakes the wait early leaves
        // the rest to run after the resume.
        left -= std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
    return !aborted_;
}

bool ClockSink::Drain() {
    std::scoped_lock lock(mutex_);
    return !aborted_;
}

void ClockSink::SetPaused(bool paused) {
    std::scoped_lock lock(mutex_);
    paused_ = paused;
    changed_.notify_all();
}

void ClockSink::Abort() {
    std::scoped_lock lock(mutex_);
    aborted_ = true;
    changed_.notify_all();
}

}  // namespace tandril::player
