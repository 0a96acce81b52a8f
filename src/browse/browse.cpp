/*
 * Keeps one browse of another user's files at a time and decides whether the direct list or the
 * server's copy fills the view. Start records the user and resets the flags; the timer or a
 * failure message calls FallBackToServer, which asks the server; incoming lines and lists are
 * checked against the browsed user, and Finish lets only the first complete list through to
 * BrowseFinished. The flags and server lines share lock_, while the list-sender limit has its own
 * lock and condition variable. BrowseFinished shows the records, then measures a ping on a worker
 * before posting the summary to the hot list.
 */
#include "browse/browse.h"

#include "base/text.h"
#include "base/translate.h"
#include "chat/hot_list.h"
#include "library/library.h"
#include "search/icmp_ping.h"
#include "transfer/transfers.h"

namespace tandril::browse {

Browse::Browse(Runtime& runtime, protocol::FrameSender& serverLink, library::Library& lib, transfer::Transfers& transferPart,
               chat::HotList& hot)
    : rt(runtime),
      server(serverLink),
      library(lib),
      transfers(transferPart),
      hotList(hot),
      ping([](std::uint32_t address, std::chrono::milliseconds limit) { return search::PingHost(address, limit); }) {
    // Single-shot: one timeout per Start, and a later Start restarts it.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Browse::BrowseTimeout);
}

Browse::~Browse() = default;

std::string Browse::BrowsedUser() const {
    std::scoped_lock held(lock_);
    return browsed_;
}

bool Browse::Pending() const {
    std::scoped_lock held(lock_);
    return pending_;
}

void Browse::Start(const std::string& nick) {
    {
        std::scoped_lock held(lock_);
        browsed_ = CutText(nick, protocol::kNickWidth);
        pending_ = true;
        receivingDirect_ = false;
        finished_ = false;
        askedServer_ = false;
        // Server lines left from a previous browse are dropped so they cannot mix into this one.
        serverRecords_.clear();
    }
    timer_.start(rt.Scaled(kBrowseWait));
}

void Browse::BrowseTimeout() {
    FallBackToServer(true);
}

void Browse::FallBackToServer(bool fromTimer) {
    std::string nick;
    {
        std::scoped_lock held(lock_);
        // A list that arrives or arrived directly is not thrown away for the server's.
        if (finished_ || receivingDirect_ || browsed_.empty()) return;
        // From a message rather than the timer, the fallback counts only while still pending, so a
        // repeated failure after the server was asked sends no second request.
        if (!fromTimer && !pending_) return;
        pending_ = false;
        askedServer_ = true;
        nick = browsed_;
    }
    // Stopping the timer here keeps a later timeout from sending the server request a second time
    // after a 642 already sent it.
    timer_.stop();
    if (fromTimer) view.ShowStatus(Tr("Browse", "Direct browse failed. Requesting from server..."));
    protocol::Send(server, protocol::BrowseThroughServer{nick});
}

bool Browse::AskedServer() const {
    std::scoped_lock held(lock_);
    // False once a list finished the browse, so a late offline notice after a delivered list is
    // ignored.
    return askedServer_ && !finished_;
}

void Browse::StopTimer() {
    timer_.stop();
}

bool Browse::Wants(const std::string& nick) const {
    std::scoped_lock held(lock_);
    return !finished_ && !browsed_.empty() && EqualsNoCase(nick, browsed_);
}

bool Browse::BeginDirectList(const std::string& nick) {
    std::scoped_lock held(lock_);
    if (finished_ || browsed_.empty() || !EqualsNoCase(nick, browsed_)) return false;
    receivingDirect_ = true;
    return true;
}

void Browse::AddServerRecord(const std::string& nick, const BrowseRecord& record) {
    std::scoped_lock held(lock_);
    if (finished_ || browsed_.empty() || !EqualsNoCase(nick, browsed_)) return;
    // Lines past kMaxBrowseRecords are dropped; the end message still delivers the first 250000.
    if (serverRecords_.size() < kMaxBrowseRecords) serverRecords_.push_back(record);
}

std::optional<std::vector<BrowseRecord>> Browse::TakeServerRecords(const std::string& nick) {
    std::scoped_lock held(lock_);
    if (finished_ || browsed_.empty() || !EqualsNoCase(nick, browsed_)) return std::nullopt;
    return std::exchange(serverRecords_, {});
}

void Browse::ShowStatusFor(const std::string& nick, const std::string& text) {
    {
        std::scoped_lock held(lock_);
        if (finished_ || !EqualsNoCase(nick, browsed_)) return;
    }
    view.ShowStatus(text);
}

bool Browse::Finish(const std::string& nick) {
    std::scoped_lock held(lock_);
    // Check and set under one lock, so of two lists for the same user only one gets true.
    if (finished_ || browsed_.empty() || !EqualsNoCase(nick, browsed_)) return false;
    finished_ = true;
    return true;
}

bool Browse::EnterListSender() {
    std::unique_lock held(sendersLock_);
    // The limit is read once, at the first list sent, and is never below 1; later changes to
    // maxUploads do not alter it.
    if (senderPlaces_ < 0) senderPlaces_ = std::max(1, rt.state.settings().maxUploads);
    // Rechecked after each wake, since wait_for also returns on its one-second timeout, which lets
    // the quitting flag be seen.
    while (senderPlaces_ == 0) {
        if (rt.state.quitting) return false;
        // Woken by a sender that ends; the step lets a quitting client go.
        sendersFree_.wait_for(held, std::chrono::seconds(1));
    }
    --senderPlaces_;
    return true;
}

void Browse::LeaveListSender() {
    {
        std::scoped_lock held(sendersLock_);
        // The place is returned before notifying, so the woken waiter finds it.
        ++senderPlaces_;
    }
    sendersFree_.notify_one();
}

void ViewFiles(Browse& b, const std::string& rawNick) {
    // Trimmed and cut before the empty check, so a nick of only spaces starts nothing.
    const std::string nick = CutText(Trim(rawNick), protocol::kNickWidth);
    if (nick.empty()) return;
    b.view.ShowStatus(Fill(128, Tr("Browse", "Populating list for user: %1 ..."), nick));
    b.Start(nick);
    // Start comes before the 640, so any answer already finds the browsed user and the pending
    // flag set.
    protocol::Send(b.server, protocol::DirectBrowse{nick, std::nullopt, std::nullopt});
    b.rt.main.ShowPage(MainViewModel::HotListPage);
    b.hotList.SetUserField(nick);
    b.hotList.ShowInfo("", "0", "N/A");
}

void OnDirectBrowseError(Browse& b, const protocol::DirectBrowseFailed& m) {
    if (!EqualsNoCase(m.user, b.BrowsedUser())) return;
    b.FallBackToServer(false);
}

void OnBrowseLine(Browse& b, const protocol::BrowseFile& m) {
    b.AddServerRecord(m.user, m.file);
}

void OnBrowseEnd(Browse& b, const protocol::BrowseEnd& m) {
    if (auto records = b.TakeServerRecords(m.user)) BrowseFinished(b, m.user, m.address, std::move(*records));
}

namespace {

void BrowsedUserNotOnline(Browse& b, const std::string& nick) {
    if (!b.Finish(nick)) return;
    // Finish has claimed the browse, so no later list or fallback acts; the timer is stopped on
    // the GUI thread, which owns it.
    b.rt.PostToGui([&b] { b.StopTimer(); });
    b.view.ShowStatus(Fill(128, Tr("Browse", "User %1 is not currently online."), nick));
    b.rt.PostToGui([&b, nick] { b.hotList.ShowInfo("0", "0", "N/A", nick); });
}

}  // namespace

bool OnServerTextForBrowse(Browse& b, const std::string& text) {
    if (!b.Pending()) return false;
    const std::string_view said = Trim(text);
    if (EqualsNoCase(said, "User is not currently online.")) {
        BrowsedUserNotOnline(b, b.BrowsedUser());
        return true;
    }
    if (StartsWithNoCase(said, "Unknown command code 640")) {
        b.FallBackToServer(false);
        return true;
    }
    return false;
}

void OnBrowsedUserOffline(Browse& b, const std::string& nick) {
    if (b.AskedServer() && EqualsNoCase(nick, b.BrowsedUser())) BrowsedUserNotOnline(b, b.BrowsedUser());
}

void BrowseFinished(Browse& b, const std::string& nick, std::uint32_t address, std::vector<BrowseRecord> records) {
    if (!b.Finish(nick)) return;
    // The timer is the GUI thread's; a list that came directly stops it there.
    b.rt.PostToGui([&b] { b.StopTimer(); });
    std::uint64_t bytes = 0;
    for (const BrowseRecord& r : records) bytes += r.size;
    const std::size_t count = records.size();
    if (count == 0) {
        b.view.ShowStatus(Tr("Browse", "No Files Shared."));
    } else {
        b.view.ShowRecords(std::make_shared<const std::vector<BrowseRecord>>(std::move(records)));
    }
    const std::string user = nick;
    // The texts and the user are copied into the posted call, since this frame ends before it
    // runs; b is captured by reference and must outlive it.
    auto show = [&b, user](std::string files, std::string megabytes, std::string ping) {
        b.rt.PostToGui([&b, user, files, megabytes, ping] { b.hotList.ShowInfo(files, megabytes, ping, user); });
    };
    if (count == 0) return show("0", "0", "N/A");
    std::string files = GroupThousands(std::to_string(count));
    // Whole mebibytes rounded down: 1572864 bytes show as 1.
    std::string megabytes = GroupThousands(std::to_string(bytes / 1048576));
    // The echo may take a second: never on the GUI thread, nor holding up the list's connection.
    b.rt.StartWorker([&b, address, show, files, megabytes] {
        // Address 0 means none, so no echo is tried; both that and a failed echo (-1) show N/A.
        const int ms = address == 0 ? -1 : b.ping(address, kBrowsePingLimit);
        show(files, megabytes, ms < 0 ? "N/A" : std::to_string(ms));
    });
}

}  // namespace tandril::browse
