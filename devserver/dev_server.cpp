/*
 * Runs a chat server for tests on one background thread, with a redirector beside it that hands
 * out the server's address. The thread polls the two listening sockets, a wake pipe and every
 * connection, then parses each connection's frames and handles them under lock_. A handler either
 * answers the sender at once with Reply or queues deliveries in outbox_, which are flushed at the
 * end of the turn. Public methods run on other threads: they take lock_, change state or queue
 * work, and Wake makes poll return. Each turn ends by dropping the state of users no longer online
 * and notifying changed_, which WaitFor and WaitOffline wait on.
 */
#include "devserver/dev_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/account_rules.h"
#include "base/app_state.h"
#include "base/text.h"
#include "base/wire_text.h"
#include "devserver/private_messages.h"
#include "devserver/resume_search.h"
#include "protocol/framing.h"
#include "protocol/upgrade_messages.h"
#include "upgrade/check_value.h"

namespace tandril::devserver {

using protocol::MessageType;

using namespace std::chrono_literals;

namespace {

// A name is valid when NickProblem finds nothing to say about it.
bool ValidName(const std::string& name) {
    return NickProblem(name).empty();
}

// Thirty-two zeros, shown in place of a file's hash when resume search is off.
constexpr const char* kHiddenHash = "00000000000000000000000000000000";

}  // namespace

DevServer::DevServer(DevServerOptions options)
    : options_(options),
      channels_([this](const std::string& user) {
          // Runs under lock_, from the channels' handlers.
          Member m;
          // A joining member's file count is the number of files it shares at that moment.
          // lines_[user] inserts a default line for a user never logged in.
          m.files = static_cast<long long>(shares_.FilesOf(user).size());
          m.lineSpeed = lines_[user].lineSpeed;
          return m;
      }),
      hotLists_([this](const std::string& user) { return lines_[user].lineSpeed; }),
      userInfo_([this](const std::string& user) {
          // The address is kept in network byte order, as sockaddr_in gives it, so inet_ntop turns
          // it straight into dotted text. A failed conversion leaves the empty string.
          const UserLine& line = lines_[user];
          char dotted[INET_ADDRSTRLEN] = "";
          in_addr address{line.address};
          ::inet_ntop(AF_INET, &address, dotted, sizeof dotted);
          return OnlineFacts{static_cast<long long>(shares_.FilesOf(user).size()), line.lineSpeed, channels_.ChannelsOf(user), dotted,
                             line.dataPort};
      }),
      ignoreLists_([this](const std::string& user) {
          // The ignore lists' check on a name: whether any account has it, ignoring case.
          return std::any_of(accounts_.begin(), accounts_.end(), [&](auto& account) { return EqualsNoCase(account.first, user); });
      }) {
    server_ = platform::ListenTcp(options.serverPort, true);
    redirector_ = platform::ListenTcp(options.redirectorPort, true);
    // If the pipe cannot be made, no thread is started.
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    // The thread starts only when Ok() holds and the pipe exists. Run uses this object until the
    // destructor joins it.
    if (Ok()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

DevServer::~DevServer() {
    if (thread_.joinable()) {
        // A stop request alone would wait out poll's timeout. The byte written by Wake makes poll
        // return at once, and the loop then sees the request.
        thread_.request_stop();
        Wake();
        thread_.join();
    }
    // The pipe is closed only after the thread has joined, so Run never polls a closed descriptor.
    for (int fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
    }
}

std::uint16_t DevServer::ServerPort() const {
    return platform::LocalPort(server_);
}
std::uint16_t DevServer::RedirectorPort() const {
    return platform::LocalPort(redirector_);
}

void DevServer::Wake() {
    // The pipe is non-blocking. If it is full the write fails, but poll already has bytes to wake
    // on, so the result is ignored.
    char c = 1;
    [[maybe_unused]] auto n = ::write(wakePipe_[1], &c, 1);
}

void DevServer::AddAccount(const std::string& user, const std::string& password) {
    std::scoped_lock lock(lock_);
    accounts_[user] = password;
}

void DevServer::AnswerLogin(const std::string& user, int type, const std::string& payload) {
    std::scoped_lock lock(lock_);
    // One-shot: the next login or register under that name gets this frame instead of the normal
    // answer, and the entry is then erased.
    loginAnswers_[user] = Frame{type, payload};
}

void DevServer::AnswerWait(int count, int seconds) {
    std::scoped_lock lock(lock_);
    // One WAIT line per redirector connection still to come; these are answered before the default
    // address.
    for (int i = 0; i < count; ++i) redirectorScript_.push_back("WAIT " + std::to_string(seconds) + "\r\n");
}

void DevServer::AnswerRedirectorRaw(const std::string& text) {
    std::scoped_lock lock(lock_);
    redirectorScript_.push_back(text);
}

bool DevServer::SendTo(const std::string& user, int type, const std::string& payload) {
    return SendRawTo(user, protocol::EncodeFrame(static_cast<std::uint16_t>(type), payload));
}

std::string DevServer::UpgradePayload(const std::string& user, const std::string& version, const std::string& location,
                                      const std::optional<std::string>& checkValue) {
    const UserLine& line = lines_[user];
    // A check value given by the caller is used as is; otherwise it is computed from the user's
    // name, password, data port and line speed. Callers hold lock_, and the [] lookups insert
    // empty entries for unknown users.
    std::string value = checkValue ? *checkValue
                                   : upgrade::UpgradeCheckValue(FromWireText(user), FromWireText(accounts_[user]), line.dataPort,
                                                                line.lineSpeed, kVersionText);
    return protocol::UpgradeOffer{version, location, value}.Encode();
}

bool DevServer::OfferUpgrade(const std::string& user, const std::string& version, const std::string& location,
                             std::optional<std::string> checkValue) {
    std::string payload;
    {
        std::scoped_lock lock(lock_);
        if (!Online(user)) return false;
        // Built under the lock and sent after it is released, because SendTo takes lock_ itself.
        payload = UpgradePayload(user, version, location, checkValue);
    }
    return SendTo(user, static_cast<int>(MessageType::UpgradeOffer), payload);
}

bool DevServer::SendRawTo(const std::string& user, const std::string& bytes) {
    {
        std::scoped_lock lock(lock_);
        // Matches the exact, case-sensitive name.
        bool online = std::any_of(connections_.begin(), connections_.end(), [&](auto& c) { return c->user == user; });
        if (!online) return false;
        // Only queued. True means the user was online at this moment, not that the bytes arrived.
        // The server thread sends them on its next turn to every connection with that name.
        outbox_.emplace_back(user, bytes);
    }
    Wake();
    return true;
}

void DevServer::Deliver(const std::vector<Delivery>& out) {
    for (const Delivery& d : out) {
        if (ignoreLists_.Drops(d)) continue;  // the server filters what ignored users say
        // Callers hold lock_. The encoded frame waits in outbox_ until the server thread's flush
        // at the end of a turn.
        outbox_.emplace_back(d.user, protocol::EncodeFrame(static_cast<std::uint16_t>(d.type), d.payload));
    }
}

void DevServer::AddChannelMembers(const std::string& channel, const std::vector<Member>& members) {
    {
        std::scoped_lock lock(lock_);
        std::vector<Delivery> out;
        channels_.AddScriptedMembers(channel, members, out);
        Deliver(out);
    }
    // The lock is released before Wake, so the server thread can take it as soon as poll returns.
    Wake();
}

void DevServer::SayInChannel(const std::string& channel, const std::string& user, const std::string& text) {
    {
        std::scoped_lock lock(lock_);
        std::vector<Delivery> out;
        // The speaker is not checked against the channel's members.
        channels_.Say(channel, user, text, out);
        Deliver(out);
    }
    Wake();
}

void DevServer::RemoveFromChannel(const std::string& channel, const std::string& user) {
    {
        std::scoped_lock lock(lock_);
        std::vector<Delivery> out;
        channels_.Remove(channel, user, out);
        Deliver(out);
    }
    Wake();
}

std::vector<std::string> DevServer::ChannelMembers(const std::string& channel) const {
    std::scoped_lock lock(lock_);
    return channels_.MembersOf(channel);
}

std::string DevServer::ChannelTopicOf(const std::string& channel) const {
    std::scoped_lock lock(lock_);
    return channels_.TopicOf(channel);
}

bool DevServer::Disconnect(const std::string& user) {
    {
        std::scoped_lock lock(lock_);
        // Applied at the end of a server turn, after the outbox flush, so frames queued earlier
        // still reach the user. True says only that the request was queued.
        disconnects_.push_back(user);
    }
    Wake();
    return true;
}

void DevServer::SetUserLevel(const std::string& user, const std::string& level) {
    std::scoped_lock lock(lock_);
    userInfo_.SetLevel(user, level);
}

std::vector<std::string> DevServer::HotListOf(const std::string& user) const {
    std::scoped_lock lock(lock_);
    return hotLists_.ListOf(user);
}

std::vector<Frame> DevServer::FramesFrom(const std::string& user) const {
    std::scoped_lock lock(lock_);
    auto it = framesByUser_.find(user);
    return it == framesByUser_.end() ? std::vector<Frame>{} : it->second;
}

bool DevServer::IsOnline(const std::string& user) const {
    std::scoped_lock lock(lock_);
    return std::any_of(connections_.begin(), connections_.end(), [&](auto& c) { return c->user == user; });
}

int DevServer::RefusedBeforeLogin() const {
    std::scoped_lock lock(lock_);
    return refusedBeforeLogin_;
}

std::vector<SharedFile> DevServer::SharedFilesOf(const std::string& user) const {
    std::scoped_lock lock(lock_);
    return shares_.FilesOf(user);
}

int DevServer::RedirectorRequests() const {
    std::scoped_lock lock(lock_);
    return redirectorRequests_;
}

bool DevServer::WaitFor(const std::string& user, int type, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(lock_);
    // changed_ is notified at the end of every server turn, so the predicate is rechecked after
    // each one.
    return changed_.wait_for(lock, timeout, [&] {
        // A negative type waits for the user to be online. Otherwise it waits for any recorded
        // frame of that type, including frames sent before login, which LoginAs files under the
        // user.
        if (type < 0) return std::any_of(connections_.begin(), connections_.end(), [&](auto& c) { return c->user == user; });
        auto it = framesByUser_.find(user);
        return it != framesByUser_.end() &&
               std::any_of(it->second.begin(), it->second.end(), [&](const Frame& f) { return f.type == type; });
    });
}

bool DevServer::WaitOffline(const std::string& user, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(lock_);
    return changed_.wait_for(
        lock, timeout, [&] { return std::none_of(connections_.begin(), connections_.end(), [&](auto& c) { return c->user == user; }); });
}

void DevServer::AcceptRedirector() {
    // Accepted outside lock_. Scripted answers are used in order, one per connection, and after
    // them the server's own address.
    platform::Socket peer(::accept4(redirector_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!peer) return;
    std::string answer;
    {
        std::scoped_lock lock(lock_);
        ++redirectorRequests_;
        if (!redirectorScript_.empty()) {
            answer = redirectorScript_.front();
            redirectorScript_.pop_front();
        } else {
            answer = "127.0.0.1:" + std::to_string(ServerPort()) + "\r\n";
        }
    }
    // Sent with the lock released; the accepted socket is dropped when peer goes out of scope.
    platform::SendAllBlocking(peer.fd(), answer);
}

void DevServer::Reply(Connection& c, MessageType type, const std::string& payload) {
    // Sent at once and blocking, past the ignore filter and ahead of anything queued in outbox_
    // this turn.
    platform::SendAllBlocking(c.socket.fd(), protocol::EncodeFrame(static_cast<std::uint16_t>(type), payload));
}

void DevServer::LoginAs(Connection& c, const std::string& user, const std::string& lineSpeed, const std::string& dataPort,
                        const std::string& version) {
    c.user = user;
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    UserLine& line = lines_[user];
    // If getpeername fails, the address stays as it was and the zeroed peer gives port 0 below.
    if (::getpeername(c.socket.fd(), reinterpret_cast<sockaddr*>(&peer), &length) == 0) line.address = peer.sin_addr.s_addr;
    // atoi gives 0 for text that is not a number, so a bad data port reads as 0, the value treated
    // elsewhere as unreachable.
    line.lineSpeed = std::atoi(lineSpeed.c_str());
    line.dataPort = std::atoi(dataPort.c_str());
    userInfo_.SignedOn(user, version, ntohs(peer.sin_port));
    auto& frames = framesByUser_[user];
    // Frames sent before login are moved under the user's name so that WaitFor and FramesFrom see
    // them.
    frames.insert(frames.end(), c.sent.begin(), c.sent.end());
    c.sent.clear();
}

std::string DevServer::OnlineName(const std::string& user) const {
    for (auto& c : connections_) {
        // Case-insensitive. Returns the first logged-in connection's own spelling, or empty when
        // none matches.
        if (!c->user.empty() && EqualsNoCase(c->user, user)) return c->user;
    }
    return {};
}

DevServer::Connection* DevServer::Online(const std::string& user) {
    for (auto& c : connections_) {
        // Exact match, unlike OnlineName.
        if (c->user == user) return c.get();
    }
    return nullptr;
}

std::string DevServer::ShownHash(const std::string& hash) const {
    return options_.resumeSearch ? hash : kHiddenHash;
}

// Runs with lock_ held. The address in 204 is the IPv4 address's bytes in memory order read as one
// number, as the network's servers send it.
void DevServer::HandleTransfer(Connection& c, const Frame& f) {
    // Field 1 names the other user and field 2 the file, except for ChangeDataPort, whose field 1
    // is the new port.
    auto field = [&](int n) { return GetField(f.payload, n, 512).value_or(""); };
    const std::string other = field(1), name = field(2);
    Connection* peer = Online(other);
    switch (static_cast<MessageType>(f.type)) {
        case MessageType::DownloadRequest:
            if (!peer) {
                // The requester is told the download failed when the uploader is offline.
                // Otherwise the uploader is asked, with the requester's line speed.
                Reply(c, MessageType::DownloadFailed, other + " \"" + name + "\"");
            } else {
                Reply(*peer, MessageType::UploadRequest, c.user + " \"" + name + "\" " + std::to_string(lines_[c.user].lineSpeed));
            }
            break;
        case MessageType::UploadAccepted:
            if (peer) {
                // Here c is the uploader, so the hash comes from its own shares, and the
                // downloader gets its address, data port and line speed.
                const SharedFile* file = shares_.Find(c.user, FromWireText(name));
                const UserLine& line = lines_[c.user];
                Reply(*peer, MessageType::DownloadAddress,
                      c.user + " " + std::to_string(line.address) + " " + std::to_string(line.dataPort) + " \"" + name + "\" " +
                          ShownHash(file ? file->hash : kHiddenHash) + " " + std::to_string(line.lineSpeed));
            }
            break;
        case MessageType::PushRequest:
            // Both data ports being 0 means neither side accepts connections.
            if (peer && lines_[c.user].dataPort == 0 && lines_[peer->user].dataPort == 0) {
                // Neither side can reach the other: the request is not passed on.
                Reply(c, MessageType::DownloadAddress, peer->user + " \"" + name + "\" 0 0 firewallerror 0");
            } else if (peer) {
                const UserLine& line = lines_[c.user];
                // The file belongs to the user asked to push, so the hash is looked up in that
                // user's shares. The address and port sent are the requester's.
                const SharedFile* file = shares_.Find(other, FromWireText(name));
                Reply(*peer, MessageType::PushAsked,
                      c.user + " " + std::to_string(line.address) + " " + std::to_string(line.dataPort) + " \"" + name + "\" " +
                          ShownHash(file ? file->hash : kHiddenHash) + " " + std::to_string(line.lineSpeed));
            }
            break;
        case MessageType::UploadLimitReached:
            // Field 3 is passed on as the limit; an offline requester gets nothing.
            if (peer) Reply(*peer, MessageType::RemoteQueueFull, c.user + " \"" + name + "\" 0 " + field(3));
            break;
        case MessageType::LineSpeedQuery:
            // An unknown or offline user gets no answer at all.
            if (peer) Reply(c, MessageType::UserLineSpeed, other + " " + std::to_string(lines_[other].lineSpeed));
            break;
        case MessageType::ChangeDataPort:
            lines_[c.user].dataPort = std::atoi(field(1).c_str());
            break;
        default:
            break;
    }
}

// Runs with lock_ held.
bool DevServer::Handle(Connection& c, const Frame& f) {
    (c.user.empty() ? c.sent : framesByUser_[c.user]).push_back(f);
    // Each frame is recorded above before any check, so a refused one still shows, in c.sent until
    // login or under the user after it.
    static constexpr MessageType kBeforeLogin[] = {MessageType::Login, MessageType::Register, MessageType::NameCheck,
                                                   MessageType::AccountCheck, MessageType::DataPortCandidates};
    // Returning false makes Run drop the connection after the error reply.
    if (options_.loginCommandsOnly && c.user.empty() &&
        std::find(std::begin(kBeforeLogin), std::end(kBeforeLogin), static_cast<MessageType>(f.type)) == std::end(kBeforeLogin)) {
        Reply(c, MessageType::Error, "invalid command");
        ++refusedBeforeLogin_;
        return false;
    }
    auto field = [&](int n) { return GetField(f.payload, n, 512).value_or(""); };
    if (!c.user.empty()) {
        std::vector<Delivery> out;
        const auto type = static_cast<MessageType>(f.type);
        // The handlers are tried in order and the first to claim the frame wins. Their deliveries
        // go through the ignore filter in Deliver.
        if (channels_.Handle(c.user, type, f.payload, out) || hotLists_.Handle(c.user, type, f.payload, out) ||
            ignoreLists_.Handle(c.user, type, f.payload, out) ||
            HandleBrowse({shares_, lines_, [this](const std::string& u) { return OnlineName(u); }, options_.directBrowse,
                          options_.directBrowseUnanswered, options_.resumeSearch},
                         c.user, type, f.payload, out)) {
            Deliver(out);
            return true;
        }
        if (type == MessageType::PrivateMessage) {
            RoutePrivateMessage(
                c.user, f.payload, [this](const std::string& u) { return OnlineName(u); }, out);
            Deliver(out);
            return true;
        }
    }
    // Reached by frames the handlers above leave and by every frame before login, when c.user is
    // still empty.
    switch (static_cast<MessageType>(f.type)) {
        case MessageType::Login: {  // log in: user password port "version" speed 4853 0
            std::string user = field(1), password = field(2);
            // A scripted answer takes priority over the name and password checks.
            if (auto answer = loginAnswers_.find(user); answer != loginAnswers_.end()) {
                Frame scripted = answer->second;
                loginAnswers_.erase(answer);
                if (scripted.type == static_cast<int>(MessageType::OutboundProbe) ||
                    scripted.type == static_cast<int>(MessageType::InboundProbe))
                    LoginAs(c, user, field(5), field(3));  // a probe counts as logged in
                Reply(c, static_cast<MessageType>(scripted.type), scripted.payload);
                break;
            }
            if (!ValidName(user)) {
                Reply(c, MessageType::NameInvalid, "Invalid nick: " + user);
                break;
            }
            auto account = accounts_.find(user);
            // An unknown name is not refused; further down it becomes an account with this
            // password.
            if (account != accounts_.end() && account->second != password) {
                Reply(c, MessageType::Error, "invalid password");
                break;
            }
            // A second session under the same nick ends the older one.
            for (auto& other : connections_) {
                // The older connection loses its name at once, so it no longer counts as online
                // and gets no queued frames. Run erases it at the end of the turn.
                if (other.get() != &c && other->user == user) {
                    other->user.clear();
                    other->closing = true;
                }
            }
            if (account == accounts_.end()) accounts_[user] = password;  // an open server: first login registers
            LoginAs(c, user, field(5), field(3), field(4));
            Reply(c, MessageType::LoginAccepted, user + "@devserver.invalid");
            if (options_.upgradeOffer) {
                // Sent right after the acceptance when the options carry a version and location.
                Reply(c, MessageType::UpgradeOffer, UpgradePayload(user, options_.upgradeOffer->first, options_.upgradeOffer->second, {}));
            }
            break;
        }
        case MessageType::Register: {  // register: user password port "version" speed email 0
            std::string user = field(1);
            if (auto answer = loginAnswers_.find(user); answer != loginAnswers_.end()) {
                Frame scripted = answer->second;
                loginAnswers_.erase(answer);
                Reply(c, static_cast<MessageType>(scripted.type), scripted.payload);
                break;
            }
            if (!ValidName(user)) {
                Reply(c, MessageType::Error, "Name contains invalid characters");
            } else if (accounts_.count(user)) {
                Reply(c, MessageType::Error, "Name already registered");
            } else {
                accounts_[user] = field(2);
                LoginAs(c, user, field(5), field(3), field(4));
                // The sixth field is echoed as the acceptance's payload.
                Reply(c, MessageType::LoginAccepted, field(6));
            }
            break;
        }
        case MessageType::NameCheck: {  // is this name free?
            std::string user = field(1);
            // Invalid wins over taken: a malformed name that is registered still reads as invalid.
            Reply(c,
                  !ValidName(user)        ? MessageType::NameInvalid
                  : accounts_.count(user) ? MessageType::NameTaken
                                          : MessageType::NameFree,
                  user);
            break;
        }
        case MessageType::AccountCheck: {  // check an existing account
            auto account = accounts_.find(field(1));
            // An unknown account and a wrong password get the same answer.
            if (account != accounts_.end() && account->second == field(2)) {
                Reply(c, MessageType::AccountValid, "");
            } else {
                Reply(c, MessageType::Error, "invalid password");
            }
            break;
        }
        case MessageType::VersionCheck:  // version check: any client version is welcome here
            Reply(c, MessageType::VersionCheck, "ok");
            break;
        case MessageType::DataPortCandidates: {  // reachability test: connect to the first candidate port that answers
            // No reply is sent either way; the client only sees whether a connection arrives.
            if (!options_.dataPortsReachable) break;
            for (int n = 1;; ++n) {
                auto port = GetField(f.payload, n, 16);
                if (!port) break;
                platform::Socket probe;
                // Connects to loopback. Each candidate may block the server thread, with lock_
                // held, for up to a second, so three unreachable ports take about three seconds.
                if (platform::ConnectBlocking({0x7F000001, static_cast<std::uint16_t>(DecimalValue(*port))}, std::chrono::seconds(1),
                                              probe) == platform::ConnectResult::Connected) {
                    break;
                }
            }
            break;
        }
        case MessageType::PersonalData:  // optional personal data: kept with the frames
            break;
        case MessageType::Search: {  // search: the matching files of every user, then the end of the search
            auto query = protocol::SearchRequest::Decode(FromWireText(f.payload));
            if (!query) {
                // A query that does not decode still gets the end of the search below.
                Reply(c, MessageType::ServerText, "Error: invalid comparison for search");
            } else {
                for (const std::string& result : shares_.Search(*query, lines_, c.user, options_.resumeSearch))
                    Reply(c, MessageType::SearchResult, result);
            }
            Reply(c, MessageType::EndOfSearch, "");
            break;
        }
        case MessageType::ShareFolder:  // share a batch of one folder
            shares_.ShareBatch(c.user, f.payload);
            break;
        case MessageType::ShareFile:  // share one file
            shares_.ShareOne(c.user, f.payload);
            break;
        case MessageType::UnshareFile:  // stop sharing one file: the payload is the bare name
            if (!shares_.Unshare(c.user, f.payload)) Reply(c, MessageType::ServerText, "Not sharing that file");
            break;
        case MessageType::FindSources:  // resume search: every user sharing that checksum and size
            // Unanswered sends no frame at all. With resume search off, the result is empty: just
            // the end frame.
            if (options_.sourceSearchUnanswered) {
                break;
            } else if (options_.resumeSearch) {
                for (const auto& [type, payload] : AnswerResumeSearch(shares_, lines_, c.user, f.payload))
                    Reply(c, static_cast<MessageType>(type), payload);
            } else {
                Reply(c, MessageType::SourcesEnd, "");
            }
            break;
        case MessageType::DownloadRequest:     // download: nick "name"
        case MessageType::PushRequest:         // push: the uploader is firewalled
        case MessageType::UploadAccepted:      // upload accepted: requester "name"
        case MessageType::UploadLimitReached:  // upload refused: requester "name" limit
        case MessageType::LineSpeedQuery:      // a user's line speed
        case MessageType::ChangeDataPort:      // the data port changed
            HandleTransfer(c, f);
            break;
        case MessageType::UserInfoRequest: {  // a user's information
            std::vector<Delivery> out;
            userInfo_.Answer(
                c.user, f.payload, [&](const std::string& user) { return accounts_.count(user) > 0; }, out);
            Deliver(out);
            break;
        }
        case MessageType::ServerPing:  // server ping: answered with this server's name, not the time sent
            Reply(c, MessageType::ServerPing, "127.0.0.1 ");
            break;
        default:
            break;
    }
    // True keeps the connection.
    return true;
}

void DevServer::Run(std::stop_token stop) {
    auto nextStats = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.statsIntervalMs);
    while (!stop.stop_requested()) {
        // Positions are fixed: 0 is the server, 1 the redirector, 2 the wake pipe, and 3 onward
        // the connections as they stood when the list was built.
        std::vector<pollfd> fds{{server_.fd(), POLLIN, 0}, {redirector_.fd(), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        {
            std::scoped_lock lock(lock_);
            for (auto& c : connections_) fds.push_back({c->socket.fd(), POLLIN, 0});
        }
        // With statistics on, a short timeout lets the interval be checked often.
        int timeout = options_.statsIntervalMs > 0 ? 50 : 500;
        // A poll error other than an interrupted call ends the thread.
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
        if (fds[2].revents) {
            char buf[64];
            // Drains every wake byte so the next poll blocks again.
            while (::read(wakePipe_[0], buf, sizeof buf) > 0) {
            }
        }
        if (fds[1].revents & POLLIN) AcceptRedirector();
        std::scoped_lock lock(lock_);
        if (fds[0].revents & POLLIN) {
            // A new connection is polled from the next turn.
            platform::Socket peer(::accept4(server_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
            if (peer) connections_.push_back(std::make_unique<Connection>(Connection{std::move(peer), {}, {}, {}, false}));
        }
        for (std::size_t i = 3; i < fds.size(); ++i) {
            if (!fds[i].revents) continue;
            // Found by descriptor, since connections handled earlier in this loop may have been
            // erased.
            auto it = std::find_if(connections_.begin(), connections_.end(), [&](auto& c) { return c->socket.fd() == fds[i].fd; });
            if (it == connections_.end()) continue;
            Connection& c = **it;
            char buf[4096];
            ssize_t n = ::recv(c.socket.fd(), buf, sizeof buf, MSG_DONTWAIT);
            // A result of 0 is the peer closing. That, or an error other than would-block or
            // interrupted, drops the connection with its pending input.
            if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR))) {
                connections_.erase(it);
                continue;
            }
            if (n > 0) c.inbox.append(buf, static_cast<std::size_t>(n));
            bool broken = false;
            // Handles every complete frame now in the input; a partial one waits for more bytes.
            for (;;) {
                auto parsed = protocol::ParseFrame(c.inbox);
                // Frames before a malformed one have already been handled; the connection is then
                // dropped.
                if (parsed.status == protocol::FrameStatus::Malformed) broken = true;
                if (parsed.status != protocol::FrameStatus::Complete) break;
                Frame f{parsed.type, std::string(parsed.payload)};
                c.inbox.erase(0, parsed.consumed);
                if (!Handle(c, f)) {
                    broken = true;
                    break;
                }
            }
            if (broken) connections_.erase(it);
        }
        for (auto& [user, bytes] : outbox_) {
            // Sent to every connection with that exact name; a user no longer online silently gets
            // nothing.
            for (auto& c : connections_) {
                if (c->user == user) platform::SendAllBlocking(c->socket.fd(), bytes);
            }
        }
        outbox_.clear();
        // Closing and disconnects are applied after the flush, so a user removed by Disconnect
        // still received what was queued earlier.
        std::erase_if(connections_, [](auto& c) { return c->closing; });
        for (const auto& user : disconnects_) {
            std::erase_if(connections_, [&](auto& c) { return c->user == user; });
        }
        disconnects_.clear();
        std::set<std::string> online;
        for (auto& c : connections_) {
            if (!c->user.empty()) online.insert(c->user);
        }
        // Shares, channel memberships, hot lists and user facts of users no longer online are
        // dropped every turn.
        shares_.KeepOnly(online);
        std::vector<Delivery> departures;
        channels_.KeepOnly(online, departures);
        hotLists_.KeepOnly(online, departures);
        userInfo_.KeepOnly(online);
        // Departure notices go out at once by Reply, and only to recipients still online.
        for (const Delivery& d : departures) {
            if (Connection* c = Online(d.user)) Reply(*c, d.type, d.payload);
        }
        if (options_.statsIntervalMs > 0 && std::chrono::steady_clock::now() >= nextStats) {
            nextStats = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.statsIntervalMs);
            int online = 0;
            for (auto& c : connections_) online += c->user.empty() ? 0 : 1;
            // What it really holds: users online, the files they share and their size in whole gigabytes.
            const auto [files, bytes] = shares_.Totals();
            const std::string stats =
                protocol::ServerStatistics{std::to_string(online), std::to_string(files), std::to_string(bytes >> 30)}.Encode();
            for (auto& c : connections_) {
                if (!c->user.empty()) Reply(*c, MessageType::ServerStatistics, stats);
            }
        }
        // Every turn ends with a notify, so waiters recheck their predicates whether or not
        // anything changed.
        changed_.notify_all();
    }
}

}  // namespace tandril::devserver
