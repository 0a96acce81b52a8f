/*
 * Encodes and decodes the chat messages' payloads. Encoders join fields with single blanks and put
 * quotes around free text where the header's format asks for them. Decoders read fixed-width
 * fields with GetField, take text that runs to the end with RestAfterField, or split at the first
 * blank. They return nullopt when a needed field is missing. Template members are defined only
 * here, and the explicit instantiations at the end give each message type that uses them its code.
 */
#include "protocol/chat_messages.h"

#include "base/text.h"
#include "base/translate.h"

namespace tandril::protocol {

namespace {

// These widths are used only in this file: the channel token of the channel-user commands and of
// the full channel list, a ban entry, the full list's topic, and a reason.
constexpr std::size_t kChannelTokenWidth = 23;
constexpr std::size_t kBanEntryWidth = 18;
constexpr std::size_t kListTopicWidth = 98;
constexpr std::size_t kReasonWidth = 127;

// Every fixed-width field goes through here, which passes GetField one more than the width given.
// A channel read with kChannelWidth (33) therefore asks for 34.
std::optional<std::string> Field(std::string_view payload, int number, std::size_t width) {
    return GetField(payload, number, width + 1);
}

// Wraps the text as it stands; quotes inside it are left unchanged.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "head rest" split at the first blank: nullopt when there is none.
std::optional<std::pair<std::string_view, std::string_view>> SplitAtBlank(std::string_view payload) {
    // Only the first blank counts: "#a b c" gives "#a" and "b c". A leading blank gives an empty
    // head.
    std::size_t blank = payload.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return std::pair{payload.substr(0, blank), payload.substr(blank + 1)};
}

// Gives an empty string when RestAfterField finds nothing, so a message without text still
// decodes.
std::string Rest(std::string_view payload, int after) {
    auto rest = RestAfterField(payload, after);
    return rest ? std::string(*rest) : std::string();
}

}  // namespace

template <MessageType T>
std::optional<ChannelNameMessage<T>> ChannelNameMessage<T>::Decode(std::string_view payload) {
    // The empty check comes after trimming, so a payload of blanks only does not decode. A longer
    // name is cut to kChannelWidth instead of being refused.
    std::string_view name = Trim(payload);
    if (name.empty()) return std::nullopt;
    return ChannelNameMessage{CutText(name, kChannelWidth)};
}

std::string PublicMessage::Encode() const {
    return channel + " " + text;
}

std::optional<PublicMessage> PublicMessage::Decode(std::string_view payload) {
    // Only the channel is required. The text is everything after field 1, left untrimmed, unlike
    // ChannelMessage's.
    auto channel = Field(payload, 1, kChannelWidth);
    if (!channel) return std::nullopt;
    return PublicMessage{*channel, Rest(payload, 1)};
}

std::string ChannelMessage::Encode() const {
    return channel + " " + nick + " " + text;
}

std::optional<ChannelMessage> ChannelMessage::Decode(std::string_view payload) {
    auto channel = Field(payload, 1, kChannelWidth), nick = Field(payload, 2, kNickWidth);
    if (!channel || !nick) return std::nullopt;
    return ChannelMessage{*channel, *nick, std::string(Trim(Rest(payload, 2)))};
}

template <MessageType T>
std::string ChannelUserEvent<T>::Encode() const {
    return channel + " " + user + " " + std::to_string(files) + " " + std::to_string(lineSpeed);
}

template <MessageType T>
std::optional<ChannelUserEvent<T>> ChannelUserEvent<T>::Decode(std::string_view payload) {
    auto channel = Field(payload, 1, kChannelWidth), user = Field(payload, 2, kNickWidth);
    auto files = Field(payload, 3, kNumberWidth), speed = Field(payload, 4, kNumberWidth);
    if (!channel || !user || !files || !speed) return std::nullopt;
    // The line speed is narrowed to int; the file count keeps DecimalValue's long long.
    return ChannelUserEvent{*channel, *user, DecimalValue(*files), static_cast<int>(DecimalValue(*speed))};
}

std::string ChannelTopic::Encode() const {
    return channel + " " + topic;
}

std::optional<ChannelTopic> ChannelTopic::Decode(std::string_view payload) {
    auto parts = SplitAtBlank(payload);
    // Without a blank, the whole payload is the channel and the topic is empty. "#a  new topic "
    // gives channel "#a" and topic "new topic". The channel itself is not trimmed, so a leading
    // blank leaves it empty and the decode fails.
    std::string_view channel = parts ? parts->first : payload;
    if (channel.empty()) return std::nullopt;
    return ChannelTopic{CutText(channel, kChannelWidth), CutText(Trim(parts ? parts->second : ""), kTopicWidth)};
}

std::string EmoteRequest::Encode() const {
    // Unlike PublicMessage, the text goes out quoted.
    return channel + " " + Quoted(text);
}

std::optional<EmoteRequest> EmoteRequest::Decode(std::string_view payload) {
    auto channel = Field(payload, 1, kChannelWidth), text = Field(payload, 2, kEmoteWidth);
    if (!channel || !text) return std::nullopt;
    return EmoteRequest{*channel, *text};
}

std::string ChannelEmote::Encode() const {
    return channel + " " + user + " " + Quoted(text);
}

std::optional<ChannelEmote> ChannelEmote::Decode(std::string_view payload) {
    auto channel = Field(payload, 1, kChannelWidth), user = Field(payload, 2, kNickWidth), text = Field(payload, 3, kEmoteWidth);
    if (!channel || !user || !text) return std::nullopt;
    return ChannelEmote{*channel, *user, *text};
}

std::string PrivateMessage::Encode() const {
    return user + " " + text;
}

std::optional<PrivateMessage> PrivateMessage::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth);
    if (!user) return std::nullopt;
    return PrivateMessage{*user, Rest(payload, 1)};
}

template <MessageType T>
std::string ReasonMessage<T>::Encode() const {
    // A reason that is present but empty still goes out, as the user followed by two quote marks;
    // nullopt sends the user alone.
    return reason ? user + " " + Quoted(*reason) : user;
}

template <MessageType T>
std::optional<ReasonMessage<T>> ReasonMessage<T>::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth);
    if (!user) return std::nullopt;
    // A missing field 2 leaves the reason nullopt instead of failing the decode.
    return ReasonMessage{*user, Field(payload, 2, kReasonWidth)};
}

template <MessageType T>
std::string ChannelUserCommand<T>::Encode() const {
    return channel + " " + user + " " + Quoted(reason);
}

template <MessageType T>
std::optional<ChannelUserCommand<T>> ChannelUserCommand<T>::Decode(std::string_view payload) {
    // The channel is read with kChannelTokenWidth and the user with one less than kNickWidth. A
    // missing reason decodes as empty, which Encode then sends as a pair of quotes.
    auto channel = Field(payload, 1, kChannelTokenWidth), user = Field(payload, 2, kNickWidth - 1);
    if (!channel || !user) return std::nullopt;
    return ChannelUserCommand{*channel, *user, Field(payload, 3, kReasonWidth).value_or("")};
}

std::string SetUserPassword::Encode() const {
    // The reason and its quotes appear only when one is set; user and password always go out.
    return reason ? user + " " + password + " " + Quoted(*reason) : user + " " + password;
}

std::optional<SetUserPassword> SetUserPassword::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), password = Field(payload, 2, kNickWidth);
    if (!user || !password) return std::nullopt;
    // Only user and password are required; the reason is nullopt when field 3 is missing.
    return SetUserPassword{*user, *password, Field(payload, 3, kReasonWidth)};
}

std::optional<ServerPingRequest> ServerPingRequest::Decode(std::string_view payload) {
    // Blanks around the number are trimmed before IsDecimal checks it, so " 42 " decodes to 42.
    std::string_view text = Trim(payload);
    if (!IsDecimal(text)) return std::nullopt;
    return ServerPingRequest{static_cast<unsigned long long>(DecimalValue(text))};
}

template <MessageType T>
std::optional<SenderText<T>> SenderText<T>::Decode(std::string_view payload) {
    auto parts = SplitAtBlank(payload);
    if (!parts) return std::nullopt;
    // Both halves are trimmed: "op  hi there " gives sender "op" and text "hi there". A leading
    // blank still decodes, with an empty sender.
    return SenderText{std::string(Trim(parts->first)), std::string(Trim(parts->second))};
}

std::optional<ChannelBanEntry> ChannelBanEntry::Decode(std::string_view payload) {
    // Only field 1 is read; anything after it is ignored.
    auto entry = Field(payload, 1, kBanEntryWidth);
    if (!entry) return std::nullopt;
    return ChannelBanEntry{*entry};
}

std::string ChannelListEntry::Encode() const {
    // The topic goes out unquoted, so everything after the count is the topic.
    return channel + " " + std::to_string(users) + " " + topic;
}

std::optional<ChannelListEntry> ChannelListEntry::Decode(std::string_view payload) {
    auto parts = SplitAtBlank(payload);
    // An empty head (a leading blank) is refused, but the user count may be missing.
    if (!parts || parts->first.empty()) return std::nullopt;
    auto rest = SplitAtBlank(parts->second);
    // With no second blank, everything after the name is the user count: "#a 5" gives 5 users and
    // no topic. In "#a 5 rock and roll", the whole rest after "5 " becomes the topic, cut to
    // kTopicWidth.
    std::string_view users = rest ? rest->first : parts->second;
    return ChannelListEntry{CutText(parts->first, kChannelWidth), DecimalValue(users),
                            rest ? CutText(rest->second, kTopicWidth) : std::string()};
}

std::string FullChannelListEntry::Encode() const {
    // Fields 4 and 5 are passed through as the text they arrived as; only the topic is quoted.
    return channel + " " + std::to_string(users) + " " + std::to_string(image) + " " + field4 + " " + field5 + " " + Quoted(topic);
}

std::optional<FullChannelListEntry> FullChannelListEntry::Decode(std::string_view payload) {
    auto name = Field(payload, 1, kChannelTokenWidth), users = Field(payload, 2, kNumberWidth);
    auto image = Field(payload, 3, kNumberWidth), f4 = Field(payload, 4, kNumberWidth), f5 = Field(payload, 5, kNumberWidth);
    auto topic = Field(payload, 6, kListTopicWidth);
    // All six fields must be present. The name and topic use this file's kChannelTokenWidth and
    // kListTopicWidth, not the widths of the other channel messages.
    if (!name || !users || !image || !f4 || !f5 || !topic) return std::nullopt;
    return FullChannelListEntry{*name, DecimalValue(*users), static_cast<int>(DecimalValue(*image)), *f4, *f5, *topic};
}

std::string InvitationRequest::Encode() const {
    return user + " " + channel;
}

std::optional<InvitationRequest> InvitationRequest::Decode(std::string_view payload) {
    auto user = Field(payload, 1, kNickWidth), channel = Field(payload, 2, kChannelWidth);
    if (!user || !channel) return std::nullopt;
    return InvitationRequest{*user, *channel};
}

std::optional<Invitation> Invitation::Decode(std::string_view payload) {
    auto inviter = Field(payload, 1, kNickWidth), channel = Field(payload, 2, kChannelWidth), topic = Field(payload, 3, kTopicWidth);
    if (!inviter || !channel || !topic) return std::nullopt;
    // Stores the whole payload rather than the decoded fields, so Encode returns exactly what
    // arrived, including anything beyond the widths.
    return Invitation{*inviter, *channel, *topic, std::string(payload)};
}

std::string InvitationAccepted::Encode() const {
    return inviter + " " + channel;
}

std::optional<InvitationAccepted> InvitationAccepted::Decode(std::string_view payload) {
    auto inviter = Field(payload, 1, kNickWidth), channel = Field(payload, 2, kChannelWidth);
    if (!inviter || !channel) return std::nullopt;
    return InvitationAccepted{*inviter, *channel};
}

std::string ChannelNameProblem(std::string_view name) {
    // Only one leading "#" is skipped. "##a" checks "#a" and passes, while "" and "#" both get the
    // missing-name sentence.
    std::string_view bare = name.substr(!name.empty() && name.front() == '#' ? 1 : 0);
    if (bare.empty()) return Tr("ChannelNames", "A channel needs a name.");
    // The limit counts bytes, so 33 ASCII characters after the "#" fail here.
    if (bare.size() > kChannelNameLimit) return Tr("ChannelNames", "A channel name has at most 32 characters after the \"#\".");
    // Reading the name as unsigned char puts every byte of a multi-byte UTF-8 character above '~',
    // so accented names fail the check below.
    for (unsigned char c : bare) {
        if (c < '!' || c > '~' || std::string_view("%$*?\",").find(static_cast<char>(c)) != std::string_view::npos) {
            return Tr("ChannelNames", "A channel name takes letters, digits and signs, without blanks, accents or any of % $ * ? \" ,");
        }
    }
    // An empty string means the servers take the name.
    return {};
}

// A type alias added to the header for one of these templates needs a line here as well, or the
// link fails for its Encode and Decode.
template struct ChannelNameMessage<MessageType::JoinChannel>;
template struct ChannelNameMessage<MessageType::PartChannel>;
template struct ChannelNameMessage<MessageType::ChannelJoined>;
template struct ChannelNameMessage<MessageType::ChannelUsersEnd>;
template struct ChannelUserEvent<MessageType::ChannelUserJoined>;
template struct ChannelUserEvent<MessageType::ChannelUserLeft>;
template struct ChannelUserEvent<MessageType::ChannelUser>;
template struct ReasonMessage<MessageType::KillUser>;
template struct ReasonMessage<MessageType::BanUser>;
template struct ReasonMessage<MessageType::UnbanUser>;
template struct ReasonMessage<MessageType::MuzzleUser>;
template struct ReasonMessage<MessageType::UnmuzzleUser>;
template struct ChannelUserCommand<MessageType::KickFromChannel>;
template struct ChannelUserCommand<MessageType::ChannelBan>;
template struct ChannelUserCommand<MessageType::ChannelUnban>;
template struct SenderText<MessageType::OperatorMessage>;
template struct SenderText<MessageType::Announcement>;

}  // namespace tandril::protocol
