/*
 * Builds transfer records and derives what their rows show: whether a transfer is finished, the
 * status text for a state, and a rate measured over a window of up to ten (second, position)
 * samples, with the time left as hours, minutes and seconds. AddRateSample fills the window and
 * TransferRate reads only its first and last entries.
 */
#include "transfer/transfer_record.h"

#include "base/text.h"
#include "base/translate.h"

namespace tandril::transfer {

// Text fields are cut to 349, 19 and 49 characters here; localPath starts empty.
TransferRecord::TransferRecord(bool outbound, std::string nick, std::string remoteName, std::string checksum, std::uint32_t fileSize,
                               std::uint32_t peerAddress, std::uint32_t peerPort, std::uint32_t rowId, std::int64_t now)
    : remoteName(CutText(remoteName, 349)),
      nick(CutText(nick, 19)),
      checksum(CutText(checksum, 49)),
      fileSize(fileSize),
      rowId(rowId),
      requestTime(now),
      peerAddress(peerAddress),
      peerPort(peerPort),
      outbound(outbound) {}

bool IsTransferFinished(const TransferRecord& r) {
    return r.state == TransferState::Error || r.state == TransferState::Complete || r.state == TransferState::Cancelled;
}

// The special cases are tried in order before the table; a failing record whose previous state is
// Resuming with no sources left wins over a timeout.
std::string TransferStatusText(const TransferRecord& r, TransferState state, bool outbound) {
    if (state == TransferState::Error && r.state == TransferState::Resuming && r.sources.empty())
        return Tr("TransferStatus", "Indisponible");
    if (state == TransferState::Error && r.timedOut) return Tr("TransferStatus", "Timed out!");
    if (state == TransferState::Connecting && outbound) return Tr("TransferStatus", "Attente...");
    if (state == TransferState::Transferring && outbound) return Tr("TransferStatus", "Trans. en cours");
    if (state == TransferState::Transferring && r.streaming) return Tr("TransferStatus", "Streaming...");
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("TransferStatus", "Erreur Transf.!"), QT_TRANSLATE_NOOP("TransferStatus", "Connexion...."),
        QT_TRANSLATE_NOOP("TransferStatus", "Téléchargement"),  QT_TRANSLATE_NOOP("TransferStatus", "File Complete!"),
        QT_TRANSLATE_NOOP("TransferStatus", "Resuming..."),     QT_TRANSLATE_NOOP("TransferStatus", "Annulé ! "),
        QT_TRANSLATE_NOOP("TransferStatus", "Queued..."),       QT_TRANSLATE_NOOP("TransferStatus", "Remotely Queued...")};
    // The table is indexed by the enum value, whose order Error to RemotelyQueued matches its
    // entries; a value past the end falls back to the Connecting text.
    const auto code = static_cast<std::uint32_t>(state);
    return QCoreApplication::translate("TransferStatus", code < std::size(kTexts) ? kTexts[code] : kTexts[1]).toStdString();
}

void AddRateSample(TransferRecord& r, std::int64_t now) {
    // A sample in the same second as the last one only updates its position, so every entry has
    // its own second.
    if (r.sampleCount > 0 && r.sampleTime[r.sampleCount - 1] == now) {
        r.sampleBytes[r.sampleCount - 1] = r.position;
        return;
    }
    // A full window drops its oldest sample by shifting the rest down, keeping the last ten
    // seconds sampled.
    if (r.sampleCount == r.sampleTime.size()) {
        std::move(r.sampleTime.begin() + 1, r.sampleTime.end(), r.sampleTime.begin());
        std::move(r.sampleBytes.begin() + 1, r.sampleBytes.end(), r.sampleBytes.begin());
        r.sampleCount -= 1;
    }
    r.sampleTime[r.sampleCount] = now;
    r.sampleBytes[r.sampleCount] = r.position;
    r.sampleCount += 1;
}

double TransferRate(const TransferRecord& r) {
    if (r.sampleCount < 2) return 0;
    const std::size_t last = r.sampleCount - 1;
    const double bytes = static_cast<double>(r.sampleBytes[last]) - static_cast<double>(r.sampleBytes[0]);
    const double seconds = static_cast<double>(r.sampleTime[last] - r.sampleTime[0]);
    // Example: 0 bytes at second 100 and 80000 at second 104 give 80000 * 0.001 / 4 = 20 k/s; a
    // zero span gives 0.
    return seconds > 0 ? bytes * 0.001 / seconds : 0;
}

// Negative input shows as zero; hours do not wrap at 24, so 90061 gives "25:01:01".
std::string TimeLeftText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return Format(64, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
}

}  // namespace tandril::transfer
