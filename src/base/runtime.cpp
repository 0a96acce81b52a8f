/*
 * Carries one client's shared services. A Runtime owns the state, the config store, the GUI queue
 * and the view models; it starts worker threads and keeps them in a list until they are reclaimed
 * or joined. Protocol waits are multiplied by timeScale_, and the random generator is used only
 * under its own lock. Destruction sets state.quitting before joining, so that workers polling that
 * flag or sleeping through Sleep can end. Host lookups use resolveHost when it is set, and the
 * platform resolver otherwise.
 */
#include "base/runtime.h"

#include <algorithm>
#include <atomic>

#include "platform/socket.h"

namespace tandril {

namespace {

// Clients started together must not reconnect together after a server restart.
std::mt19937 SeededGenerator() {
    // Four draws from the system source seed the generator, so that each client gets a sequence of
    // its own.
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937(seed);
}

}  // namespace

Runtime::Runtime(UiPort& uiPort, std::filesystem::path profileFolder, double timeScale)
    : ui(uiPort), store(profileFolder), dialog(gui), timeScale_(timeScale), random_(SeededGenerator()) {
    state.profileFolder = std::move(profileFolder);
}

std::optional<std::uint32_t> Runtime::ResolveHostBlocking(const std::string& host) const {
    return resolveHost ? resolveHost(host) : platform::ResolveHostBlocking(host);
}

Runtime::~Runtime() {
    // Must come before JoinWorkers; otherwise the join would wait on workers that were never told
    // to stop.
    state.quitting = true;
    JoinWorkers();
}

void Runtime::StartWorker(std::function<void()> fn) {
    // Shared by the thread and its Worker record. It becomes true once fn has returned.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::vector<Worker> finished;
    std::scoped_lock lock(workersLock_);
    // A finished thread stays joinable until it is joined: reclaim those now, outside the lock.
    auto split = std::stable_partition(workers_.begin(), workers_.end(), [](const Worker& w) { return !w.done->load(); });
    std::move(split, workers_.end(), std::back_inserter(finished));
    workers_.erase(split, workers_.end());
    workers_.push_back({std::jthread([fn = std::move(fn), done] {
                            fn();
                            done->store(true);
                        }),
                        done});
}

void Runtime::JoinWorkers() {
    std::vector<Worker> workers;
    {
        std::scoped_lock lock(workersLock_);
        // The lock is held only for the swap, so StartWorker and WorkerCount are not blocked while
        // threads are being joined.
        workers.swap(workers_);
    }
    // Destroying each jthread requests stop and joins it.
    workers.clear();  // joins
}

// Finished workers count until the next StartWorker reclaims them.
std::size_t Runtime::WorkerCount() {
    std::scoped_lock lock(workersLock_);
    return workers_.size();
}

void Runtime::Sleep(std::chrono::milliseconds delay) {
    using namespace std::chrono;
    auto until = steady_clock::now() + Scaled(delay);
    // Sleeps in slices of at most 50 ms, so quitting cuts a wait short within about one slice. For
    // example, 200 ms at timeScale 0.01 waits only 2 ms.
    while (!state.quitting && steady_clock::now() < until) {
        std::this_thread::sleep_for(std::min<milliseconds>(milliseconds(50), duration_cast<milliseconds>(until - steady_clock::now())));
    }
}

std::chrono::milliseconds Runtime::Scaled(std::chrono::milliseconds delay) const {
    using namespace std::chrono;
    // For example, 30000 ms at scale 0.001 gives 30 ms, and 100 ms gives 0.1, which rounds down to
    // 0 and is raised to 1. A wait is therefore never zero.
    return std::max(milliseconds(1), duration_cast<milliseconds>(duration<double, std::milli>(delay.count() * timeScale_)));
}

unsigned Runtime::Random() {
    // std::mt19937 has no internal locking, so every draw goes through randomLock_.
    std::scoped_lock lock(randomLock_);
    return static_cast<unsigned>(random_());
}

void Runtime::RequestApplicationExit() {
    // The signal is handed to gui.RunOrPost, so the listener is reached from the GUI thread, as
    // the header requires.
    gui.RunOrPost([this] { Q_EMIT exitApplicationRequested(); });
}

}  // namespace tandril
