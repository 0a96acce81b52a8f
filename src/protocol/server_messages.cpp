/*
 * Turns each index-server message into its payload text and back, one Encode/Decode pair per
 * struct declared in the header. Decoders pull fields out of the payload, either by position with
 * Field or as a list from SplitFields, then cut each text to its protocol width and read numbers
 * from decimal text. Encoders join fields with single blanks and put quotes around file names,
 * versions and other texts that may hold blanks. Nothing here keeps state between calls, so any
 * message can be built or read on its own. The member functions of the template families are
 * defined here, so the explicit instantiations at the end are what make them available to other
 * files.
 */
#include "protocol/server_messages.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "base/text.h"

namespace tandril::protocol {

namespace {

// Cap on the whole encoded search query, applied by SearchRequest::Encode with CutText.
constexpr std::size_t kQueryLimit = 2047;
// Widths of the probe fields, which stay as text: 127 for addresses and free text, 31 for the port
// or seconds field.
constexpr std::size_t kProbeTextWidth = 127;
constexpr std::size_t kProbeNumberWidth = 31;
constexpr std::size_t kStatisticWidth = 49;
// Length limits passed to Format by the two encoders that cap their payload; the other Format
// calls pass npos instead.
constexpr std::size_t kUploadLimitPayload = 500;
constexpr std::size_t kUnreachablePayload = 64;
// DataPortCandidates::Encode keeps the joined list, counting its trailing blank, below this
// length.
constexpr std::size_t kDataPortCandidatesLimit = 98;
// Every client since the first sends these after its version and line speed.
constexpr unsigned long kLoginBuild = 4853;

// The header's widths count characters without a terminator, while GetField is given one more than
// that.
std::optional<std::string> Field(std::string_view payload, int number, std::size_t width) {
    return GetField(payload, number, width + 1);
}

// A number field as the C library reads it (leading digits, anything after them ignored).
std::uint32_t Unsigned(const std::string& field) {
    // Text with no leading digits, including an empty field, gives 0, and the result is cut to 32
    // bits.
    return static_cast<std::uint32_t>(std::strtoul(field.c_str(), nullptr, 10));
}

// std::from_chars leaves value untouched on failure, so a missing index, a non-numeric field or an
// out-of-range number all give 0; trailing characters are ignored, so "128kbps" gives 128.
template <typename T>
T Number(const std::vector<std::string>& fields, std::size_t index) {
    T value{};
    if (index < fields.size()) std::from_chars(fields[index].data(), fields[index].data() + fields[index].size(), value);
    return value;
}

// A missing field gives an empty string, so decoders built on this never fail for lack of a field.
std::string Token(const std::vector<std::string>& fields, std::size_t index, std::size_t width) {
    return index < fields.size() ? CutText(fields[index], width) : std::string();
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Shared by the share encoders and EntrySize, so the size estimate and the real payload stay in
// step; it starts with a blank and has no name.
std::string EntryValues(const SharedEntry& f) {
    return " " + f.hash + " " + std::to_string(f.size) + " " + std::to_string(f.bitrate) + " " + std::to_string(f.frequency) + " " +
           std::to_string(f.length);
}

// Needs six fields starting at first: with first 1, fields must hold at least 7. Text fields are
// cut to their widths, and numbers that do not parse become 0.
std::optional<SharedEntry> EntryFrom(const std::vector<std::string>& fields, std::size_t first) {
    if (first + 6 > fields.size()) return std::nullopt;
    SharedEntry e;
    e.name = CutText(fields[first], kFileNameWidth);
    e.hash = CutText(fields[first + 1], kChecksumWidth);
    e.size = Number<std::uint32_t>(fields, first + 2);
    e.bitrate = Number<std::int32_t>(fields, first + 3);
    e.frequency = Number<std::int32_t>(fields, first + 4);
    e.length = Number<std::int32_t>(fields, first + 5);
    return e;
}

// Matches the exact, case-sensitive words of ComparisonWord; each of them holds a blank, which is
// why the encoder quotes them.
std::optional<Comparison> ComparisonFrom(std::string_view word) {
    for (Comparison c : {Comparison::AtBest, Comparison::EqualTo, Comparison::AtLeast}) {
        if (word == ComparisonWord(c)) return c;
    }
    return std::nullopt;
}

}  // namespace

template <MessageType T>
std::optional<UserMessage<T>> UserMessage<T>::Decode(std::string_view payload) {
    // Only the first field is needed; anything after it is ignored.
    auto user = Field(payload, 1, kNickWidth);
    if (!user) return std::nullopt;
    return UserMessage{*user};
}

template <MessageType T>
std::string UserFileMessage<T>::Encode() const {
    return user + " " + Quoted(fileName);
}

template <MessageType T>
std::optional<UserFileMessage<T>> UserFileMessage<T>::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), name = Field(payload, 2, kFileNameWidth);
    if (!user || !name) return std::nullopt;
    return UserFileMessage{*user, *name};
}

template <MessageType T>
std::optional<NumberMessage<T>> NumberMessage<T>::Decode(std::string_view payload) {
    // A payload of only blanks counts as empty and does not decode.
    std::string_view text = Trim(payload);
    if (text.empty()) return std::nullopt;
    return NumberMessage{DecimalValue(text)};
}

std::string Login::Encode() const {
    // The version is quoted because it may hold blanks; the build number and the final 0 are
    // fixed, and Decode does not read them back.
    return Format(std::string::npos, "%s %s %d \"%s\" %d %lu %d", user.c_str(), password.c_str(), dataPort, version.c_str(), lineSpeed,
                  kLoginBuild, 0);
}

std::optional<Login> Login::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), password = Field(payload, 2, kNickWidth), port = Field(payload, 3, kNumberWidth);
    // Only user, password and port are required; a missing version becomes empty, and a missing
    // line speed is read from empty text.
    auto version = Field(payload, 4, 63), speed = Field(payload, 5, kNumberWidth);
    if (!user || !password || !port) return std::nullopt;
    return Login{*user, *password, static_cast<int>(DecimalValue(*port)), version.value_or(""),
                 static_cast<int>(DecimalValue(speed.value_or("")))};
}

std::string VersionCheck::Encode() const {
    return Format(std::string::npos, "\"%s\" %d", version.c_str(), lineSpeed);
}

std::optional<VersionCheck> VersionCheck::Decode(std::string_view payload) {
    auto version = Field(payload, 1, 63);
    if (!version) return std::nullopt;
    return VersionCheck{*version, static_cast<int>(DecimalValue(Field(payload, 2, kNumberWidth).value_or("")))};
}

std::string Register::Encode() const {
    return Format(std::string::npos, "%s %s %d \"%s\" %d %s %d", user.c_str(), password.c_str(), dataPort, version.c_str(), lineSpeed,
                  email.c_str(), 0);
}

std::optional<Register> Register::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), password = Field(payload, 2, kNickWidth), port = Field(payload, 3, kNumberWidth);
    if (!user || !password || !port) return std::nullopt;
    // The email field has width 99 and, like version and line speed, may be missing; the trailing
    // 0 of Encode is not read.
    return Register{*user,
                    *password,
                    static_cast<int>(DecimalValue(*port)),
                    Field(payload, 4, 63).value_or(""),
                    static_cast<int>(DecimalValue(Field(payload, 5, kNumberWidth).value_or(""))),
                    Field(payload, 6, 99).value_or("")};
}

std::string AccountCheck::Encode() const {
    return user + " " + password;
}

std::optional<AccountCheck> AccountCheck::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), password = Field(payload, 2, kNickWidth);
    if (!user || !password) return std::nullopt;
    return AccountCheck{*user, *password};
}

std::string PersonalData::Encode() const {
    std::string payload;
    // std::map visits keys in sorted order, so pairs go out sorted by key, each key and value
    // quoted.
    for (const auto& [key, value] : values) {
        if (!payload.empty()) payload += " ";
        payload += Quoted(key) + " " + Quoted(value);
    }
    return payload;
}

std::optional<PersonalData> PersonalData::Decode(std::string_view payload) {
    std::vector<std::string> fields = SplitFields(payload);
    PersonalData data;
    // Fields are taken in pairs; an unpaired last field is dropped, and a repeated key keeps its
    // last value. This decoder never fails.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) data.values[fields[i]] = fields[i + 1];
    return data;
}

std::string DataPortCandidates::Encode() const {
    std::string text;
    for (int port : ports) {
        std::string number = std::to_string(port);
        // A port that would not fit is skipped, but the loop goes on, so a shorter later port can
        // still fit: after a 94-character list, a 4-digit port needs 94+4+1=99 and is skipped,
        // while a 2-digit one needs 97 and is kept.
        if (text.size() + number.size() + 1 < kDataPortCandidatesLimit) text += number + " ";
    }
    return std::string(Trim(text));
}

std::optional<DataPortCandidates> DataPortCandidates::Decode(std::string_view payload) {
    DataPortCandidates candidates;
    // Every field goes through DecimalValue, so an empty payload gives an empty list, not a
    // failure.
    for (const std::string& port : SplitFields(payload)) candidates.ports.push_back(static_cast<int>(DecimalValue(port)));
    return candidates;
}

std::string ShareFile::Encode() const {
    return Quoted(file.name) + EntryValues(file);
}

std::optional<ShareFile> ShareFile::Decode(std::string_view payload) {
    // Fewer than six fields fail; extra fields after the sixth are ignored.
    auto entry = EntryFrom(SplitFields(payload), 0);
    if (!entry) return std::nullopt;
    return ShareFile{*entry};
}

std::size_t ShareFolder::EntrySize(const SharedEntry& file) {
    // The 3 counts the blank and the two quotes that Encode puts around the name. For name
    // "a.mp3", hash "x", size 10, bitrate 128, frequency 44100 and length 200, EntryValues is 19
    // characters, so the entry adds 5+3+19=27.
    return file.name.size() + 3 + EntryValues(file).size();
}

std::string ShareFolder::Encode() const {
    std::string payload = Quoted(folder);
    for (const SharedEntry& f : files) payload += " " + Quoted(f.name) + EntryValues(f);
    return payload;
}

std::optional<ShareFolder> ShareFolder::Decode(std::string_view payload) {
    std::vector<std::string> fields = SplitFields(payload);
    if (fields.empty()) return std::nullopt;
    ShareFolder batch{fields[0], {}};
    // After the folder field, files come in groups of six; a trailing partial group fails the
    // whole batch, and a folder alone gives an empty file list.
    for (std::size_t i = 1; i < fields.size(); i += 6) {
        auto entry = EntryFrom(fields, i);
        if (!entry) return std::nullopt;
        batch.files.push_back(std::move(*entry));
    }
    return batch;
}

std::string_view ComparisonWord(Comparison comparison) {
    switch (comparison) {
        case Comparison::AtBest:
            return "AT BEST";
        case Comparison::EqualTo:
            return "EQUAL TO";
        case Comparison::AtLeast:
            return "AT LEAST";
    }
    // Reached only for a value outside the three enumerators, which gives an empty word.
    return {};
}

std::string SearchRequest::Encode() const {
    std::string query;
    // The artist clause goes before MAX_RESULTS and the title clause after it, because Decode
    // tells them apart only by that position.
    if (!artist.empty()) query += "FILENAME CONTAINS " + Quoted(artist) + " ";
    query += "MAX_RESULTS " + std::to_string(maxResults) + " ";
    if (!title.empty()) query += "FILENAME CONTAINS " + Quoted(title) + " ";
    if (lineSpeedComparison) {
        query += "LINESPEED " + Quoted(ComparisonWord(*lineSpeedComparison)) + " " + std::to_string(lineSpeed) + " ";
    }
    if (bitrateComparison) query += "BITRATE " + Quoted(ComparisonWord(*bitrateComparison)) + " " + Quoted(bitrate) + " ";
    // The cut can end the query in the middle of a clause, and the trailing blank stays unless the
    // cut removes it.
    return CutText(query, kQueryLimit);
}

std::optional<SearchRequest> SearchRequest::Decode(std::string_view payload) {
    std::vector<std::string> t = SplitFields(payload);
    SearchRequest q;
    bool limitSeen = false;
    // Unlike Number, this demands that the whole field parse, so "50x" fails and makes the query
    // fail to decode.
    auto number = [](const std::string& text, int& out) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    };
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] == "FILENAME" && i + 2 < t.size() && t[i + 1] == "CONTAINS") {
            // Several FILENAME CONTAINS clauses on one side are joined with blanks: with the
            // fields FILENAME CONTAINS a MAX_RESULTS 50 FILENAME CONTAINS b c, the artist is "a",
            // maxResults 50, and the title "b" (then the lone c makes the decode fail).
            std::string& word = limitSeen ? q.title : q.artist;
            word += (word.empty() ? "" : " ") + t[i + 2];
            i += 3;
        } else if (t[i] == "MAX_RESULTS" && i + 1 < t.size() && number(t[i + 1], q.maxResults)) {
            limitSeen = true;
            i += 2;
        } else if (t[i] == "LINESPEED" && i + 2 < t.size() && ComparisonFrom(t[i + 1]) && number(t[i + 2], q.lineSpeed)) {
            q.lineSpeedComparison = ComparisonFrom(t[i + 1]);
            i += 3;
        } else if (t[i] == "BITRATE" && i + 2 < t.size() && ComparisonFrom(t[i + 1]) && IsDecimal(t[i + 2])) {
            q.bitrateComparison = ComparisonFrom(t[i + 1]);
            q.bitrate = t[i + 2];
            i += 3;
        } else {
            // Any unknown keyword, or a known one with too few or malformed arguments, rejects the
            // whole query.
            return std::nullopt;
        }
    }
    // An empty payload decodes to a default query with maxResults 100.
    return q;
}

std::string SearchResult::Encode() const {
    // Only the file name is quoted; the hash and user are written bare.
    return Quoted(fileName) + " " + hash + " " + std::to_string(size) + " " + std::to_string(bitrate) + " " + std::to_string(frequency) +
           " " + std::to_string(length) + " " + user + " " + std::to_string(address) + " " + std::to_string(lineSpeed) + " " +
           std::to_string(weight);
}

std::optional<SearchResult> SearchResult::Decode(std::string_view payload) {
    std::vector<std::string> t = SplitFields(payload);
    // Never fails: each of the ten fields that is missing stays empty or 0, and the text fields
    // are cut to their widths.
    SearchResult r;
    r.fileName = Token(t, 0, kFileNameWidth);
    r.hash = Token(t, 1, kChecksumWidth);
    r.size = Number<std::uint32_t>(t, 2);
    r.bitrate = Number<std::int32_t>(t, 3);
    r.frequency = Number<std::int32_t>(t, 4);
    r.length = Number<std::int32_t>(t, 5);
    r.user = Token(t, 6, kNickWidth);
    r.address = Number<std::uint32_t>(t, 7);
    r.lineSpeed = Number<std::int32_t>(t, 8);
    r.weight = Number<std::int32_t>(t, 9);
    return r;
}

template <MessageType T>
std::string PeerAddress<T>::Encode() const {
    std::string payload = user + " " + std::to_string(address) + " " + std::to_string(port) + " " + Quoted(fileName) + " " + checksum;
    // The firewallError flag is not written; only a present line speed adds a sixth field.
    if (lineSpeed) payload += " " + std::to_string(*lineSpeed);
    return payload;
}

bool LooksLikeFileHash(std::string_view text) {
    // "x" is accepted before the length and character checks.
    if (text == "x") return true;
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    // Rejects blanks, control characters and DEL; bytes above 0x7F count as printable here.
    const bool printable = std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c != 0x7F; });
    if (text.empty() || text.size() > kChecksumWidth || !printable) return false;
    // All-hex text passes when it is 32 characters or not all decimal, so "abc" and 32 zeros pass
    // while "12345" does not.
    if (std::all_of(text.begin(), text.end(), hex)) return text.size() == 32 || !IsDecimal(text);
    // Text that is not all hex must hold a '-', as in "0123abcd-100"; "firewallerror" has neither
    // shape and is rejected.
    return text.find('-') != std::string_view::npos;
}

namespace {

// The servers' answer to a push between two firewalled users: the nick first, the file name in
// quotes somewhere after it.
template <MessageType T>
std::optional<PeerAddress<T>> DecodeFirewallError(std::string_view payload) {
    PeerAddress<T> m;
    m.firewallError = true;
    // Address, port, checksum and line speed keep their defaults in this form.
    m.user = Field(payload, 1, kNickWidth).value_or("");
    // The file name runs from the first quote to the next one, or to the end of the payload if no
    // quote closes it.
    const auto open = payload.find('"');
    if (open != std::string_view::npos) {
        const auto close = payload.find('"', open + 1);
        m.fileName =
            CutText(payload.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1), kFileNameWidth);
    } else {
        // With no quote at all, the fourth field is taken as the name.
        m.fileName = Field(payload, 4, kFileNameWidth).value_or("");
    }
    // The nick is the one thing this form must have.
    if (m.user.empty()) return std::nullopt;
    return m;
}

}  // namespace

template <MessageType T>
std::optional<PeerAddress<T>> PeerAddress<T>::Decode(std::string_view payload) {
    const auto fields = SplitFields(payload);
    // Any field equal to "firewallerror", ignoring case and wherever it stands, switches to the
    // firewalled form.
    const bool firewallError =
        std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return EqualsNoCase(f, "firewallerror"); });
    if (firewallError) return DecodeFirewallError<T>(payload);
    auto user = Field(payload, 1, kNickWidth), address = Field(payload, 2, kAddressWidth), port = Field(payload, 3, kNumberWidth);
    auto name = Field(payload, 4, kFileNameWidth), checksum = Field(payload, 5, kChecksumWidth);
    if (!user || !address || !port || !name || !checksum) return std::nullopt;
    // A checksum field is still required, but one that does not look like a file hash is stored as
    // empty.
    PeerAddress m{*user,       Unsigned(*address), Unsigned(*port), *name, LooksLikeFileHash(*checksum) ? *checksum : std::string(),
                  std::nullopt};
    // The line speed is optional; when it is missing, lineSpeed stays empty.
    if (auto speed = Field(payload, 6, kNumberWidth)) m.lineSpeed = Unsigned(*speed);
    return m;
}

template <MessageType T>
std::string RefusedTransfer<T>::Encode() const {
    return user + " " + Quoted(fileName);
}

template <MessageType T>
std::optional<RefusedTransfer<T>> RefusedTransfer<T>::Decode(std::string_view payload) {
    // Some servers quote the name, others give the rest of the payload as it is.
    if (payload.find('"') != std::string_view::npos) {
        // In the quoted form, a missing field becomes empty instead of failing.
        return RefusedTransfer{Field(payload, 1, kNickWidth).value_or(""), Field(payload, 2, kFileNameWidth).value_or("")};
    }
    std::string_view text = Trim(payload);
    // Only the first blank splits: "bob some file.mp3" gives user "bob" and file "some file.mp3";
    // with no blank, the whole text is the user and the name is empty.
    auto blank = text.find(' ');
    return RefusedTransfer{CutText(text.substr(0, blank), kNickWidth),
                           blank == std::string_view::npos ? "" : CutText(Trim(text.substr(blank)), kFileNameWidth)};
}

std::string UploadRequest::Encode() const {
    std::string payload = user + " " + Quoted(fileName);
    // The line speed field is written only when set, which matches the optional third field Decode
    // reads.
    if (lineSpeed) payload += " " + std::to_string(*lineSpeed);
    return payload;
}

std::optional<UploadRequest> UploadRequest::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), name = Field(payload, 2, kFileNameWidth);
    if (!user || !name) return std::nullopt;
    UploadRequest m{*user, *name, std::nullopt};
    if (auto speed = Field(payload, 3, kNumberWidth)) m.lineSpeed = Unsigned(*speed);
    return m;
}

std::string UploadLimitReached::Encode() const {
    // Format is given the 500-character limit for this payload.
    return Format(kUploadLimitPayload, "%s \"%s\" %d", user.c_str(), fileName.c_str(), limit);
}

std::optional<UploadLimitReached> UploadLimitReached::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), name = Field(payload, 2, kFileNameWidth);
    if (!user || !name) return std::nullopt;
    // A missing limit field is read from empty text.
    return UploadLimitReached{*user, *name, static_cast<int>(DecimalValue(Field(payload, 3, kNumberWidth).value_or("")))};
}

std::string UserLineSpeed::Encode() const {
    return user + " " + std::to_string(lineSpeed);
}

std::optional<UserLineSpeed> UserLineSpeed::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), speed = Field(payload, 2, kNumberWidth);
    if (!user || !speed) return std::nullopt;
    return UserLineSpeed{*user, Unsigned(*speed)};
}

std::string PeerUnreachable::Encode() const {
    // Format is given the 64-character limit for this payload.
    return Format(kUnreachablePayload, "%s %d", user.c_str(), port);
}

std::optional<PeerUnreachable> PeerUnreachable::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), port = Field(payload, 2, kNumberWidth);
    if (!user || !port) return std::nullopt;
    return PeerUnreachable{*user, static_cast<int>(DecimalValue(*port))};
}

std::string ServerStatistics::Encode() const {
    // Empty counts leave doubled blanks, which is how Decode sees later fields shift.
    return users + " " + files + " " + gigabytes;
}

std::optional<ServerStatistics> ServerStatistics::Decode(std::string_view payload) {
    ServerStatistics m{Field(payload, 1, kStatisticWidth).value_or(""), Field(payload, 2, kStatisticWidth).value_or(""),
                       Field(payload, 3, kStatisticWidth).value_or("")};
    // Counts are digits: anything else (a sign, letters) is a broken or hostile server's, not shown.
    for (const std::string* field : {&m.users, &m.files, &m.gigabytes}) {
        if (!field->empty() && !IsDecimal(*field)) return std::nullopt;
    }
    return m;
}

std::string OutboundProbe::Encode() const {
    // Address and port are passed on as the text they arrived as, with no numeric check.
    return address + " " + port + " " + Quoted(text);
}

std::optional<OutboundProbe> OutboundProbe::Decode(std::string_view payload) {
    // All three fields must be present; the address and the free text are cut to 127 characters,
    // the port to 31.
    auto address = Field(payload, 1, kProbeTextWidth), port = Field(payload, 2, kProbeNumberWidth);
    auto text = Field(payload, 3, kProbeTextWidth);
    if (!address || !port || !text) return std::nullopt;
    return OutboundProbe{*address, *port, *text};
}

std::string InboundProbe::Encode() const {
    return port + " " + seconds + " " + Quoted(text);
}

std::optional<InboundProbe> InboundProbe::Decode(std::string_view payload) {
    auto port = Field(payload, 1, kProbeTextWidth), seconds = Field(payload, 2, kProbeNumberWidth);
    auto text = Field(payload, 3, kProbeTextWidth);
    if (!port || !seconds || !text) return std::nullopt;
    return InboundProbe{*port, *seconds, *text};
}

// The message types of each family, made once here.
template struct UserMessage<MessageType::LineSpeedQuery>;
// Encode and Decode of these templates are defined only in this file, so a new alias of
// UserMessage, UserFileMessage, NumberMessage, PeerAddress or RefusedTransfer needs its line here,
// or linking fails; TextMessage and EmptyMessage are defined inline in the header and need none.
template struct UserMessage<MessageType::HotListAdd>;
template struct UserMessage<MessageType::HotListRegister>;
template struct UserMessage<MessageType::HotListRemove>;
template struct UserMessage<MessageType::HotListAdded>;
template struct UserMessage<MessageType::HotListNoSuchUser>;
template struct UserMessage<MessageType::HotListUserOffline>;
template struct UserMessage<MessageType::UserInfoRequest>;
template struct UserMessage<MessageType::BothFirewalled>;
template struct UserMessage<MessageType::BrowseThroughServer>;
template struct UserFileMessage<MessageType::DownloadRequest>;
template struct UserFileMessage<MessageType::PushRequest>;
template struct UserFileMessage<MessageType::UploadAccepted>;
template struct UserFileMessage<MessageType::RemoteQueueFull>;
template struct NumberMessage<MessageType::ChangeLineSpeed>;
template struct NumberMessage<MessageType::ChangeDataPort>;
template struct NumberMessage<MessageType::ImposedDataPort>;
template struct NumberMessage<MessageType::ImposedLineSpeed>;
template struct PeerAddress<MessageType::DownloadAddress>;
template struct PeerAddress<MessageType::PushAsked>;
template struct RefusedTransfer<MessageType::DownloadFailed>;
template struct RefusedTransfer<MessageType::TransferFailed>;

}  // namespace tandril::protocol
