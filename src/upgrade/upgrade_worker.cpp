/*
 * Carries out an upgrade offer: it checks that the offered host is one of the stored download or
 * upgrade hosts, resolves that host with a bounded number of retries, fetches the program into a
 * file in the profile folder, then fetches its signature from the same host. A program is made
 * executable and started detached, with "UPGRADE" and this program's path, only when its body
 * length matches its head, its status is 2xx and its signature verifies against the setup's public
 * key. Run gathers the ways of ending: each removes the file, and they differ in what the user
 * sees and whether the client exits. The order of the checks after the download decides which
 * ending a failure gets.
 */
#include "upgrade/upgrade_worker.h"

#include <fcntl.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>

#include "base/runtime.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/translate.h"
#include "platform/atomic_file.h"
#include "platform/unique_fd.h"
#include "upgrade/http_get.h"
#include "upgrade/signature.h"

namespace tandril::upgrade {

namespace {

// Bound on the signature body; a larger one ends as TooLarge and counts as no signature.
constexpr std::size_t kMaxSignatureFile = 4096;
// Marked for translation only; Tr translates it where it is used, for a failed lookup, a file that
// cannot be opened and a failed connection.
constexpr const char* kConnectFailed = QT_TRANSLATE_NOOP("Upgrade", "Error while auto upgrading.  Please restart your client.");
constexpr const char* kFailed = QT_TRANSLATE_NOOP("Upgrade", "Auto Upgrading Failed!!");

// The default launcher, used when the setup gives none; true only when the process was started.
bool LaunchDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program.string()), args);
}

// On failure the path is empty, and that empty string is what the new program receives as the path
// to replace.
std::filesystem::path OwnProgram() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : path;
}

// The per-run state shared by the endings: every ending except Clear removes `file`.
struct Run {
    Runtime& rt;
    const UpgradeSetup& setup;
    std::filesystem::path file;

    // Resets the progress bar and both status lines; it runs before every ending of the download.
    void Clear() {
        rt.dialog.SetProgress(0, 100);
        rt.SetStatusText(0, "");
        rt.SetStatusText(1, "");
    }
    // The client stays offline; the user closes the dialog.
    void EndOffline(const std::string& alert) {
        // With an error code, a file that was never created is not an error.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        rt.ui.ShowAlert(AlertKind::Modal, alert);
        rt.main.SetPagesVisible(true);
        rt.dialog.PostClose(0);
    }
    // The body's length differs from the announced one: nothing runs, the file goes, the client
    // ends.
    void RefuseAndExit(const std::string& reason) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        rt.ui.ShowAlert(AlertKind::Modal, Tr("Upgrade", kFailed) + "\n" + reason);
        rt.dialog.PostClose(0);
        rt.RequestApplicationExit();
    }
    // Any other reason not to run what arrived: nothing runs, the file goes, the client stays
    // offline and running.
    void Refuse(const std::string& reason) { EndOffline(Tr("Upgrade", kFailed) + "\n" + reason); }
    // The client quits or the user cancelled the dialog (which closed it): only the file goes.
    void Drop() {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    // Points the user to rt.state.web.download for a manual download.
    std::string ObtainLatestText() const {
        return Fill(511, Tr("Upgrade", "Unable to auto upgrade.  Please obtain the latest version of the client from %1"),
                    rt.state.web.download);
    }
};

// Only SinkFailed, TooLarge and Stalled get their own text; HeadFailed and any other outcome read
// as a failed connection, and maxSize is used only for TooLarge.
std::string OutcomeReason(const HttpResult& r, std::uint64_t maxSize) {
    switch (r.outcome) {
        case HttpResult::Outcome::SinkFailed:
            return Tr("Upgrade", "The new program could not be written to disk.");
        case HttpResult::Outcome::TooLarge:
            return Fill(255, Tr("Upgrade", "The new program is larger than %1 bytes."), static_cast<unsigned long long>(maxSize));
        case HttpResult::Outcome::Stalled:
            return Tr("Upgrade", "The server stopped sending.");
        default:
            return Tr("Upgrade", "The connection failed.");
    }
}

}  // namespace

// A key that is absent or unreadable leaves the default of UpgradeHosts in place.
UpgradeHosts ReadUpgradeHosts(const ConfigStore& store) {
    UpgradeHosts hosts;
    if (auto host = ReadStoredHost(store, "DownloadHost")) hosts.downloadHost = *host;
    if (auto host = ReadStoredHost(store, "UpgradeHost")) hosts.upgradeHost = *host;
    if (auto port = ReadStoredPort(store, "UpgradePort")) hosts.port = *port;
    return hosts;
}

// Splits at the first colon only, so no port is read: "files:/up/new" gives host "files" and path
// "/up/new", while "/up/new" or ":/up/new" take defaultHost.
UpgradeLocation SplitUpgradeLocation(std::string_view location, const std::string& defaultHost) {
    UpgradeLocation l;
    auto colon = location.find(':');
    if (colon == std::string_view::npos) {
        l.path = std::string(Trim(location));
    } else {
        l.host = std::string(Trim(location.substr(0, colon)));
        l.path = std::string(Trim(location.substr(colon + 1)));
    }
    if (l.host.empty()) l.host = defaultHost;
    return l;
}

// Case-insensitive against either stored host; the caller passes the host after the default was
// filled in.
bool IsAllowedUpgradeHost(const std::string& host, const UpgradeHosts& hosts) {
    return EqualsNoCase(host, hosts.downloadHost) || EqualsNoCase(host, hosts.upgradeHost);
}

UpgradeSetup DefaultUpgradeSetup() {
    UpgradeSetup setup;
    setup.publicKeyPem = BuiltInUpgradeKey();
    return setup;
}

void UpgradeWorker(Runtime& rt, const UpgradeSetup& setup, const protocol::UpgradeOffer& offer) {
    const UpgradeHosts hosts = ReadUpgradeHosts(rt.store);
    const UpgradeLocation where = SplitUpgradeLocation(offer.location, hosts.downloadHost);
    // The file's path is fixed before the host check, so every ending removes the same file.
    Run run{rt, setup, rt.state.profileFolder / kUpgradeFileName};
    // Checked before anything is shown or resolved, so a foreign host only closes the dialog.
    if (!IsAllowedUpgradeHost(where.host, hosts)) {
        // Nothing to tell: the offer did not come from where upgrades come from.
        rt.main.SetPagesVisible(true);
        rt.dialog.PostClose(0);
        return;
    }
    rt.dialog.SetStatus(Tr("Upgrade", "Auto Upgrading Client..."));
    rt.dialog.SetSecondLine(Format(255, "(%s) => (%s)", kVersionText, offer.version.c_str()));
    rt.SetStatusText(0, Fill(255, Tr("Upgrade", "Auto Upgrading to %1."), offer.version));

    // A name that does not resolve is tried again, but not for ever.
    std::optional<std::uint32_t> address;
    auto stopAsked = [&rt] { return rt.state.quitting || rt.state.connectCancelled; };
    // With maxLookupAttempts of 3 there are at most 3 lookups and 2 sleeps, and each failure shows
    // a modal alert; with 0 or less there is no lookup and the run ends offline.
    for (int attempt = 1; attempt <= setup.maxLookupAttempts && !stopAsked(); ++attempt) {
        address = rt.ResolveHostBlocking(where.host);
        if (address) break;
        rt.ui.ShowAlert(AlertKind::Modal, Fill(511, Tr("Upgrade", "Unable to resolve address: %1"), where.host));
        if (attempt < setup.maxLookupAttempts) rt.Sleep(setup.lookupRetryDelay);
    }
    // A stop needs no alert here: the dialog is closing and no file exists yet.
    if (stopAsked()) return run.Clear();
    if (!address) {
        run.Clear();
        run.EndOffline(Tr("Upgrade", kConnectFailed));
        return;
    }
    HttpRequest request{
        {*address, static_cast<std::uint16_t>(hosts.port)}, where.host, where.path, setup.readTimeout, setup.maxProgramSize};

    // Only the owner may read or write the file, and it is not a program until it is verified.
    std::error_code ec;
    // The old file is removed first, and O_NOFOLLOW refuses a symbolic link in its place, so the
    // download never writes through a link.
    std::filesystem::remove(run.file, ec);
    platform::UniqueFd out(::open(run.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.valid()) {
        run.Clear();
        run.EndOffline(Tr("Upgrade", kConnectFailed));
        return;
    }
    rt.dialog.SetProgress(0, 100);
    // Loops over partial writes; a write of zero bytes or an error refuses the block, which
    // HttpGetBlocking reports as SinkFailed.
    auto sink = [&out](std::string_view block) {
        while (!block.empty()) {
            ssize_t n = ::write(out.get(), block.data(), block.size());
            if (n <= 0) return false;
            block.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    };
    auto progress = [&rt](std::uint64_t received, std::optional<std::int64_t> expected) {
        if (expected && *expected > 0) {
            // Percent of the announced length, for example 512 of 2048 bytes gives 25.
            rt.dialog.SetProgress(static_cast<int>(received * 100 / static_cast<std::uint64_t>(*expected)), 100);
            rt.SetStatusText(1, Fill(99, Tr("Upgrade", "Read %1 of %2 bytes."), static_cast<int>(received), static_cast<int>(*expected)));
        } else {
            rt.SetStatusText(1, Fill(99, Tr("Upgrade", "Read %1 bytes."), static_cast<int>(received)));
        }
    };
    HttpResult body = HttpGetBlocking(rt, request, sink, progress);
    // Closed before any outcome is examined, so the descriptor is released on every path; the
    // result is checked only after the length and outcome checks.
    const bool closed = out.closeChecked();
    run.Clear();

    // After a cancel or a quit, nothing is shown.
    if (body.outcome == HttpResult::Outcome::Stopped) return run.Drop();
    if (body.outcome == HttpResult::Outcome::ConnectFailed) return run.EndOffline(Tr("Upgrade", kConnectFailed));
    // No head, a head that never ends or a server silent before its end: no length is known.
    if (!body.headComplete) return run.EndOffline(run.ObtainLatestText());
    // More than this client takes is its own refusal, not a body cut short.
    if (body.outcome == HttpResult::Outcome::TooLarge) return run.Refuse(OutcomeReason(body, setup.maxProgramSize));
    // A body that is not the length its head announced ends the client; every other refusal
    // leaves it running, offline.
    if (body.expectedLength && static_cast<std::int64_t>(body.received) != *body.expectedLength) {
        return run.RefuseAndExit(Fill(255, Tr("Upgrade", "Read %1 of %2 bytes."), static_cast<unsigned long long>(body.received),
                                      static_cast<long long>(*body.expectedLength)));
    }
    if (body.outcome != HttpResult::Outcome::Complete) return run.Refuse(OutcomeReason(body, setup.maxProgramSize));
    if (!closed) return run.Refuse(Tr("Upgrade", "The new program could not be written to disk."));
    if (!body.Success()) return run.Refuse(Fill(255, Tr("Upgrade", "The server answered \"%1\"."), body.statusLine));

    // The signature, from the same host.
    std::string signature;
    // The copy keeps the endpoint, host and time-out; no progress is shown for the signature.
    HttpRequest sigRequest = request;
    sigRequest.path = where.path + ".sig";
    sigRequest.maxBody = kMaxSignatureFile;
    HttpResult sig = HttpGetBlocking(rt, sigRequest, [&signature](std::string_view block) {
        signature.append(block);
        return true;
    });
    if (sig.outcome == HttpResult::Outcome::Stopped) return run.Drop();
    // A signature must meet the same rules as the program: complete, 2xx and of its announced
    // length.
    if (sig.outcome != HttpResult::Outcome::Complete || !sig.Success() ||
        (sig.expectedLength && static_cast<std::int64_t>(sig.received) != *sig.expectedLength)) {
        return run.Refuse(Tr("Upgrade", "The new program has no signature."));
    }
    // The bytes read back from disk are the ones verified, not the ones received.
    auto program = platform::ReadWholeFile(run.file);
    if (!program || !VerifyUpgradeSignature(setup.publicKeyPem, *program, signature)) {
        return run.Refuse(Tr("Upgrade", "The new program's signature is not valid."));
    }
    // Replace sets exactly owner read, write and execute, and only after verification.
    std::filesystem::permissions(run.file, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    if (ec) return run.Refuse(Tr("Upgrade", "The new program could not be made executable."));

    // The setup may name the program to replace and the launcher, otherwise this process's own
    // file and LaunchDetached are used.
    const std::filesystem::path own = setup.programPath.empty() ? OwnProgram() : setup.programPath;
    const auto& launch = setup.launch ? setup.launch : LaunchDetached;
    if (!launch(run.file, {"UPGRADE", own.string()})) return run.Refuse(Tr("Upgrade", "The new program could not be started."));
    // The new program ends this instance and takes the place of its program file.
}

}  // namespace tandril::upgrade
