/*
 * Loads and saves the user's account and settings in the config store, reads the server endpoints
 * from the root key, scrambles stored passwords, and imports the data files of an earlier install.
 * One table, ValueSpecs, lists each stored value with its name, kind, bounds and presence rule.
 * LoadValue and SaveValue walk that table in order, so an entry there serves both directions.
 * LoadSettings reads into copies and writes the account and settings into AppState only once every
 * required value is found and the login fields pass LoginFieldProblem. Older value names are
 * converted before and after the table pass.
 */
#include "base/settings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <variant>
#include <vector>

#include "base/shared_folders.h"
#include "base/text.h"
#include "base/translate.h"

namespace tandril {

namespace {

// Caps every text read through UserKeyReader, whatever width a spec asks for. A width of 347 stays
// 347; a width of 1000 would become 511.
constexpr std::size_t kMaxValue = 511;

// The scrambling key is made when it is needed rather than kept as plain bytes in the program.
std::array<unsigned char, 10> ScrambleKey() {
    // Ten bytes from a recurrence: each step multiplies by 29, adds 0x3D and keeps the low byte.
    // The low bit of each stored byte is set, so no key byte is zero and every XOR changes its
    // character.
    std::array<unsigned char, 10> key{};
    unsigned value = 0x6B;
    for (std::size_t i = 0; i < key.size(); ++i) {
        value = (value * 29 + 0x3D) & 0xFF;
        key[i] = static_cast<unsigned char>(value | 0x01);
    }
    return key;
}

// Only lowercase digits are accepted, matching the %02x that ScramblePassword writes. Any other
// character gives -1, and UnscramblePassword stops there.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Keeps 0 to 65534 as they are and turns anything else into 0. For example, 6699 stays 6699, while
// -1 and 70000 both become 0.
int PortOrFirewalled(long long port) {
    return port < 0 || port >= 65535 ? 0 : static_cast<int>(port);
}

struct UserKeyReader {
    ConfigStore& store;
    ConfigKey key;
    // nullopt means the name is absent, which LoadValue counts as missing. A present text is cut
    // to the smaller of the spec's width and kMaxValue.
    std::optional<std::string> Text(const char* name, std::size_t max) const {
        auto v = store.GetValue(key, name);
        if (!v) return std::nullopt;
        return CutText(*v, std::min(max, kMaxValue));
    }
    std::optional<long long> Number(const char* name) const {
        auto v = store.GetValue(key, name);
        if (!v) return std::nullopt;
        return DecimalValue(*v);
    }
};

// How a stored account treats a value.
enum class Presence {
    Optional,          // missing: the value stays as it was
    Required,          // missing: there is no stored account at all
    WithProxy,         // kept only while a proxy is set; removed without one
    DroppedWhenBlank,  // removed rather than stored blank
    LoadedOnly,        // written by its own part, not with the settings
};

// Everything the user's key holds.
struct UserValues {
    Account account;
    Settings settings;
};

struct TextValue {
    // Each field is reached through a plain function pointer, so one table entry can address a
    // field of either Account or Settings inside a UserValues.
    std::string& (*value)(UserValues&);
    std::size_t width;  // of the stored text
    // What a blank stored text stands for (nullptr: the blank text itself).
    const char* blank = nullptr;
    // The password is stored scrambled.
    std::string (*toStored)(std::string_view) = nullptr;
    // fromStored runs on load, after any blank substitution. toStored runs on save, before the
    // text is written.
    std::string (*fromStored)(std::string_view) = nullptr;
};
struct NumberValue {
    int& (*value)(UserValues&);
    // A loaded number is clamped to [min, max] unless fromStored is set, in which case fromStored
    // alone decides the value.
    long long min, max;
    int (*fromStored)(long long) = nullptr;
};
struct FlagValue {
    bool& (*value)(UserValues&);
};

// One value of the user's key: its stored name, its kind with bounds, and its presence rule;
// listed in the order they are written. Defaults are those of Account and Settings.
struct ValueSpec {
    const char* name;
    std::variant<TextValue, NumberValue, FlagValue> kind;
    Presence presence = Presence::Optional;
};

// The upper bound for the download and upload counts.
constexpr long long kNoLimit = 1000000;
constexpr long long kAnyNumber = 100000000000LL;

// These wrap the public functions to fit TextValue's pointer types. On load, the unscrambled
// password is also cut to kMaxPassword.
std::string StoredPassword(std::string_view password) {
    return ScramblePassword(password);
}
std::string PasswordFromStored(std::string_view text) {
    return CutText(UnscramblePassword(text), kMaxPassword);
}

// A captureless lambda returning a reference to the field. It converts to the plain function
// pointers that TextValue, NumberValue and FlagValue hold.
#define TANDRIL_VALUE(field)      \
    [](UserValues & v) -> auto& { \
        return v.field;           \
    }

// The order matters in both directions: values are written in this order, and loading stops at the
// first missing Required value. A blank Palette loads as "Automatic", and a blank Email loads as
// kDefaultEmail.
const std::vector<ValueSpec>& ValueSpecs() {
    static const std::vector<ValueSpec> specs = {
        {"CompName", TextValue{TANDRIL_VALUE(account.userName), kMaxUserName}, Presence::Required},
        {"SavePath", TextValue{TANDRIL_VALUE(settings.savePath), kMaxPath}, Presence::Required},
        {"WaitPort", NumberValue{TANDRIL_VALUE(account.dataPort), -kAnyNumber, kAnyNumber, PortOrFirewalled}, Presence::Required},
        {"Player", TextValue{TANDRIL_VALUE(settings.player), kMaxPath, kInternalPlayer}},
        {"Email", TextValue{TANDRIL_VALUE(account.email), kMaxEmail, kDefaultEmail}, Presence::Required},
        {"AdvancedSearch", FlagValue{TANDRIL_VALUE(settings.advancedSearch)}},
        {"MaxDownloads", NumberValue{TANDRIL_VALUE(settings.maxDownloads), 1, kNoLimit}, Presence::Required},
        {"MaxUploads", NumberValue{TANDRIL_VALUE(settings.maxUploads), -1, kNoLimit}, Presence::Required},
        {"LineSpeed", NumberValue{TANDRIL_VALUE(account.lineSpeed), -kAnyNumber, kAnyNumber}, Presence::Required},
        {"SwearFilter", FlagValue{TANDRIL_VALUE(settings.swearFilter)}, Presence::Required},
        {"DisplayJoinPart", FlagValue{TANDRIL_VALUE(settings.displayJoinPart)}},
        {"AutoDelete", FlagValue{TANDRIL_VALUE(settings.autoDelete)}},
        {"PingResults", FlagValue{TANDRIL_VALUE(settings.pingResults)}},
        {"AutoJoin", FlagValue{TANDRIL_VALUE(settings.autoJoin)}},
        {"InstantMessaging", FlagValue{TANDRIL_VALUE(settings.instantMessaging)}},
        {"PartialAction", NumberValue{TANDRIL_VALUE(settings.partialAction), -kAnyNumber, kAnyNumber}},
        {"ProxyTransfers", FlagValue{TANDRIL_VALUE(settings.proxyTransfers)}, Presence::WithProxy},
        {"CustomPallete", TextValue{TANDRIL_VALUE(settings.customPallete), kMaxCustomPallete}},
        {"CurrentScheme", TextValue{TANDRIL_VALUE(settings.currentScheme), 54}},
        {"Palette", TextValue{TANDRIL_VALUE(settings.palette), 15, "Automatic"}},
        {"Checksum", TextValue{TANDRIL_VALUE(account.password), 39, nullptr, StoredPassword, PasswordFromStored}, Presence::Required},
        {"ProxyVersion", NumberValue{TANDRIL_VALUE(settings.proxyVersion), -kAnyNumber, kAnyNumber}, Presence::WithProxy},
        {"ProxyServer", TextValue{TANDRIL_VALUE(settings.proxyServer), 126}, Presence::WithProxy},
        {"ProxyPort", NumberValue{TANDRIL_VALUE(settings.proxyPort), -kAnyNumber, kAnyNumber}, Presence::WithProxy},
        {"ProxyUser", TextValue{TANDRIL_VALUE(settings.proxyUser), 54}, Presence::WithProxy},
        {"ProxyPass", TextValue{TANDRIL_VALUE(settings.proxyPass), 54}, Presence::WithProxy},
        {"PortBeforeProxy", NumberValue{TANDRIL_VALUE(settings.dataPortBeforeProxy), 0, 65534}, Presence::WithProxy},
        {"lsopt", TextValue{TANDRIL_VALUE(settings.searchFilters[0]), 254}, Presence::DroppedWhenBlank},
        {"lschoice", TextValue{TANDRIL_VALUE(settings.searchFilters[1]), 254}, Presence::DroppedWhenBlank},
        {"bitopt", TextValue{TANDRIL_VALUE(settings.searchFilters[2]), 254}, Presence::DroppedWhenBlank},
        {"bitchoice", TextValue{TANDRIL_VALUE(settings.searchFilters[3]), 254}, Presence::DroppedWhenBlank},
        {"pingopt", TextValue{TANDRIL_VALUE(settings.searchFilters[4]), 254}, Presence::DroppedWhenBlank},
        {"pingchoice", TextValue{TANDRIL_VALUE(settings.searchFilters[5]), 254}, Presence::DroppedWhenBlank},
        {"LastPlayList", TextValue{TANDRIL_VALUE(settings.lastPlayList), 347}, Presence::LoadedOnly},
        {"Language", NumberValue{TANDRIL_VALUE(settings.language), 0, 2}},
        {"NotifyPrivateMessages", FlagValue{TANDRIL_VALUE(settings.notifyPrivateMessages)}},
        {"NotifyFriendsOnline", FlagValue{TANDRIL_VALUE(settings.notifyFriendsOnline)}},
        {"NotifyDownloads", FlagValue{TANDRIL_VALUE(settings.notifyDownloads)}},
        {"NotifyNameSaid", FlagValue{TANDRIL_VALUE(settings.notifyNameSaid)}},
    };
    return specs;
}

#undef TANDRIL_VALUE

// Merges several lambdas into one callable with an overloaded operator(), so a single std::visit
// can handle each kind of value; the line after it is the deduction guide.
template <typename... Fs>
struct Visit : Fs... {
    using Fs::operator()...;
};
template <typename... Fs>
Visit(Fs...) -> Visit<Fs...>;

// Reads one value into `v`; false when a required one is missing.
bool LoadValue(const UserKeyReader& r, const ValueSpec& spec, UserValues& v) {
    // Each branch sets found from whether its name is present in the key.
    bool found = true;
    std::visit(Visit{[&](const TextValue& t) {
                         auto text = r.Text(spec.name, t.width);
                         found = text.has_value();
                         if (!text) return;
                         // Blankness is judged on the trimmed text: a Palette stored as "  " loads
                         // as "Automatic". A value without a blank substitute loads its blank text
                         // as it is.
                         if (t.blank && Trim(*text).empty()) *text = t.blank;
                         t.value(v) = t.fromStored ? t.fromStored(*text) : *text;
                     },
                     [&](const NumberValue& n) {
                         auto number = r.Number(spec.name);
                         found = number.has_value();
                         if (!number) return;
                         // For example, MaxDownloads stored as 0 loads as 1, and MaxUploads stored
                         // as -5 loads as -1. WaitPort skips the clamp, so 70000 goes through
                         // PortOrFirewalled and loads as 0.
                         n.value(v) = n.fromStored ? n.fromStored(*number) : static_cast<int>(std::clamp(*number, n.min, n.max));
                     },
                     [&](const FlagValue& f) {
                         auto number = r.Number(spec.name);
                         found = number.has_value();
                         // Any nonzero number loads as true.
                         if (number) f.value(v) = *number != 0;
                     }},
               spec.kind);
    // A missing value that is not Required leaves the field as it was in the copy. WithProxy,
    // DroppedWhenBlank and LoadedOnly all count as optional on load.
    return found || spec.presence != Presence::Required;
}

void SaveValue(ConfigStore& store, const ConfigKey& key, const ValueSpec& spec, UserValues& v) {
    // LoadedOnly values are read by the table pass but never written by it.
    if (spec.presence == Presence::LoadedOnly) return;
    // A proxyVersion of 0 means no proxy. Every proxy value is then deleted, so a later load keeps
    // the default fields instead of old ones.
    if (spec.presence == Presence::WithProxy && v.settings.proxyVersion == 0) {
        store.DeleteValue(key, spec.name);
        return;
    }
    std::visit(Visit{[&](const TextValue& t) {
                         // The password is written scrambled. A DroppedWhenBlank text is trimmed
                         // before the blank test, so "  " removes the value.
                         std::string text = t.toStored ? t.toStored(t.value(v)) : t.value(v);
                         if (spec.presence == Presence::DroppedWhenBlank) {
                             text = Trim(text);
                             if (text.empty()) return store.DeleteValue(key, spec.name);
                         }
                         store.SetValue(key, spec.name, text);
                     },
                     [&](const NumberValue& n) { store.SetValue(key, spec.name, std::to_string(n.value(v))); },
                     [&](const FlagValue& f) { store.SetValue(key, spec.name, f.value(v) ? "1" : "0"); }},
               spec.kind);
}

}  // namespace

// Reads from the root key, not the user's key. A missing or blank value gives nullopt; otherwise
// the trimmed text is returned.
std::optional<std::string> ReadStoredHost(const ConfigStore& store, std::string_view name) {
    auto root = store.OpenKey(kRootKey);
    auto v = root ? store.GetValue(*root, name) : std::nullopt;
    if (!v || Trim(*v).empty()) return std::nullopt;
    return std::string(Trim(*v));
}

// Only 1 to 65535 is accepted. Values such as "0" or "70000" leave the caller's default in place.
std::optional<int> ReadStoredPort(const ConfigStore& store, std::string_view name) {
    auto root = store.OpenKey(kRootKey);
    auto v = root ? store.GetValue(*root, name) : std::nullopt;
    if (!v) return std::nullopt;
    long long port = DecimalValue(*v);
    if (port <= 0 || port >= 65536) return std::nullopt;
    return static_cast<int>(port);
}

// Each endpoint replaces the NetworkEndpoints default only when its stored value is usable.
NetworkEndpoints ReadNetworkEndpoints(const ConfigStore& store) {
    NetworkEndpoints ends;
    if (auto host = ReadStoredHost(store, "Redirector")) ends.primaryRedirector = *host;
    if (auto host = ReadStoredHost(store, "Redirector2")) ends.fallbackRedirector = *host;
    if (auto port = ReadStoredPort(store, "RedirectorPort")) ends.redirectorPort = *port;
    return ends;
}

std::string DottedFromStoredAddress(std::uint32_t v) {
    return std::to_string(v & 255) + "." + std::to_string((v >> 8) & 255) + "." + std::to_string((v >> 16) & 255) + "." +
           std::to_string((v >> 24) & 255);
}

std::optional<std::string> LoginFieldProblem(std::string_view user, std::string_view password) {
    // Any byte up to and including the space (control characters and blanks), or a '"', makes the
    // text unusable. Bytes from 0x80 up pass, because of the unsigned cast. For example, "john
    // doe" is refused.
    auto unusable = [](std::string_view text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '"'; });
    };
    if (unusable(user)) return Fill(511, Tr("Settings", "The user name '%1' contains a blank or a quote: it cannot log in."), user);
    if (unusable(password)) return Tr("Settings", "The password contains a blank or a quote: it cannot log in.");
    return std::nullopt;
}

std::string ScramblePassword(std::string_view password) {
    auto key = ScrambleKey();
    std::string out;
    for (std::size_t i = 0; i < password.size(); ++i) {
        // Each byte is XORed with key byte i mod 10 and written as two lowercase hex digits, so a
        // 5-character password becomes 10 characters.
        out += Format(2, "%02x", static_cast<unsigned char>(password[i]) ^ key[i % key.size()]);
    }
    return out;
}

std::string UnscramblePassword(std::string_view text) {
    auto key = ScrambleKey();
    // Only the first 39 characters are read, which holds at most 19 bytes. A trailing odd
    // character is ignored, and decoding stops at the first character that is not hex.
    text = text.substr(0, std::min<std::size_t>(text.size(), 39));
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) break;
        // out.size() equals i/2, the byte's position, so the same key byte is used as when
        // scrambling.
        out.push_back(static_cast<char>((hi * 16 + lo) ^ key[out.size() % key.size()]));
    }
    return out;
}

// Each '0' character is taken as a zero byte before the XOR. At most kMaxPassword characters are
// produced.
std::string PasswordFromOldHash(std::string_view hash) {
    auto key = ScrambleKey();
    std::string out;
    for (std::size_t i = 0; i < hash.size() && out.size() < kMaxPassword; ++i) {
        unsigned char b = hash[i] == '0' ? 0 : static_cast<unsigned char>(hash[i]);
        out.push_back(static_cast<char>(b ^ key[i % key.size()]));
    }
    return out;
}

namespace {

// The key of the account that loads at start, if the store has one.
std::optional<ConfigKey> CurrentUserKey(const ConfigStore& store) {
    // A missing DefFlag, or a nonzero one, loads no account. With 0, the CurrentUser name is used,
    // or the first subkey when CurrentUser is absent. A CurrentUser that is present but empty
    // gives nullopt, with no fallback to a subkey.
    auto root = store.OpenKey(kRootKey);
    if (!root) return std::nullopt;
    auto defFlag = store.GetValue(*root, "DefFlag");
    if (!defFlag) return std::nullopt;
    std::string userKeyName;
    if (DecimalValue(*defFlag) == 0) {
        if (auto current = store.GetValue(*root, "CurrentUser")) {
            userKeyName = *current;
        } else if (auto subKeys = store.SubKeys(*root); !subKeys.empty()) {
            userKeyName = subKeys.front();
        }
    }
    if (userKeyName.empty()) return std::nullopt;
    return store.OpenKey(std::string(kRootKey) + "\\" + userKeyName);
}

}  // namespace

// Reads only the Language value, without running LoadSettings. A missing value, or one outside 0
// to 2, gives 0; for example, a stored 5 reads as 0.
int StoredLanguage(const ConfigStore& store) {
    auto userKey = CurrentUserKey(store);
    auto v = userKey ? store.GetValue(*userKey, "Language") : std::nullopt;
    if (!v) return 0;
    const long long language = DecimalValue(*v);
    return language >= 0 && language <= 2 ? static_cast<int>(language) : 0;
}

bool LoadSettings(ConfigStore& store, AppState& state, UiPort& ui) {
    auto userKey = CurrentUserKey(store);
    if (!userKey) return false;
    UserKeyReader r{store, *userKey};

    // Read into copies; the account is taken only when every required value is there.
    UserValues values{Account{}, state.settings()};
    // An older "Hash" value is converted into "Checksum" before the table pass, so the required
    // Checksum is found. The change is flushed at once, even if loading then fails.
    if (auto hash = store.GetValue(*userKey, "Hash")) {
        store.SetValue(*userKey, "Checksum", ScramblePassword(PasswordFromOldHash(*hash)));
        store.DeleteValue(*userKey, "Hash");
        store.Flush();
    }
    // The first missing Required value returns false, with AppState untouched.
    for (const ValueSpec& spec : ValueSpecs()) {
        if (!LoadValue(r, spec, values)) return false;
    }
    // An account that cannot log in is reported and not applied; AppState is left as it was.
    if (auto problem = LoginFieldProblem(values.account.userName, values.account.password)) {
        ui.ShowAlert(AlertKind::Modeless, Fill(1023, Tr("Settings", "%1 The stored account is not used."), *problem));
        return false;
    }
    std::string libPath;
    // An old LibPath folder list is taken once and then blanked in the store, so its folders are
    // not added again on the next load.
    if (auto oldList = r.Text("LibPath", kMaxValue); oldList && !oldList->empty()) {
        libPath = *oldList;
        store.SetValue(*userKey, "LibPath", "");
        store.Flush();
    }
    Settings& s = values.settings;
    // The clamp can leave -1 or 0 here. Yes sets 3 uploads, and any other answer sets 0.
    if (s.maxUploads < 1) {
        Answer a = ui.Ask({Tr("Settings",
                              "Your file server is currently disabled (max outbound transfers = 0). Would you like to "
                              "enable your file server?"),
                           Tr("Settings", "Enable file server?"), Buttons::YesNo, Icon::Question});
        s.maxUploads = a == Answer::Yes ? 3 : 0;
    }
    // Old ProxyIP and ProxyPort values become a version 5 proxy. The table pass has already read
    // ProxyPort into proxyPort, and the next SaveSettings writes it back, since proxyVersion is no
    // longer 0.
    auto proxyIp = r.Number("ProxyIP");
    if (proxyIp && r.Number("ProxyPort")) {
        s.proxyVersion = 5;
        s.proxyServer = DottedFromStoredAddress(static_cast<std::uint32_t>(*proxyIp));
        store.DeleteValue(*userKey, "ProxyIP");
        store.DeleteValue(*userKey, "ProxyPort");
        store.Flush();
    }
    *state.EditAccount() = values.account;
    *state.EditSettings() = s;
    // Folders are added only after the account and settings are in place.
    AddFoldersFromText(state, libPath);
    return true;
}

// An account with no user name writes nothing and counts as success.
bool SaveSettings(ConfigStore& store, AppState& state, UiPort& ui) {
    UserValues values{state.account(), state.settings()};
    const std::string& user = values.account.userName;
    if (user.empty()) return true;
    ConfigKey root = store.CreateKey(kRootKey);
    // DefFlag 0 and CurrentUser make CurrentUserKey pick this account at the next start.
    store.SetValue(root, "DefFlag", "0");
    store.SetValue(root, "CurrentUser", user);
    ConfigKey key = store.CreateKey(std::string(kRootKey) + "\\" + user);
    for (const ValueSpec& spec : ValueSpecs()) SaveValue(store, key, spec, values);
    // Failure shows up only at Flush, which triggers the alert and a false return.
    if (!store.Flush()) {
        ui.ShowAlert(AlertKind::Modeless, Tr("Settings", "WARNING: Registry write attempt failed!"));
        return false;
    }
    return true;
}

namespace {

// Reads at most 64 lines, each with its CRs removed and trimmed. `opened` tells a file that could
// not be opened apart from an empty one.
std::vector<std::string> ReadTrimmedLines(const std::filesystem::path& file, bool& opened) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    opened = static_cast<bool>(in);
    std::string line;
    while (opened && std::getline(in, line) && lines.size() < 64) {
        std::erase(line, '\r');
        lines.emplace_back(Trim(line));
    }
    return lines;
}

}  // namespace

bool ImportPreviousInstall(const std::filesystem::path& folder, AppState& state, UiPort& ui) {
    bool opened = false;
    auto lines = ReadTrimmedLines(folder / "tandril.dat", opened);
    if (!opened) return false;
    // File lines count from 1. A line past the end of the file gives nullopt.
    auto line = [&](std::size_t n, std::size_t max) -> std::optional<std::string> {
        if (n > lines.size()) return std::nullopt;
        return CutText(lines[n - 1], max);
    };
    auto required = [&](std::size_t n, std::size_t max) -> std::optional<std::string> {
        auto v = line(n, max);
        return v && !v->empty() ? v : std::nullopt;
    };
    // The 3rd, 4th and 7th lines may be empty; the other lines among the first eleven must be
    // non-empty. A file shorter than eleven lines is never imported.
    auto user = required(1, 18), password = required(2, 18), folders = line(3, 3498), savePath = line(4, 348), port = required(5, 48),
         player = required(6, 48), email = line(7, 98), maxDown = required(8, 48), maxUp = required(9, 48), speed = required(10, 48),
         swear = required(11, 48);
    // A declined account leaves nothing of itself behind (its save folder would stay ticked, out
    // of sight, in the wizard that follows).
    const Settings settingsBefore = state.settings();
    std::vector<std::string> foldersBefore;
    {
        std::scoped_lock lock(state.sharedFoldersLock);
        foldersBefore = state.sharedFolders;
    }
    // Everything is applied before the question. An empty email becomes kDefaultEmail.
    if (user && password && folders && savePath && port && player && email && maxDown && maxUp && speed && swear) {
        *state.EditAccount() = Account{*user, *password, email->empty() ? kDefaultEmail : *email, static_cast<int>(DecimalValue(*speed)),
                                       PortOrFirewalled(DecimalValue(*port))};
        AddFoldersFromText(state, *folders);
        {
            auto s = state.EditSettings();
            s->savePath = *savePath;
            s->player = *player;
            // Both counts are clamped to 3 to 1000000, so a stored 0 imports as 3.
            s->maxDownloads = static_cast<int>(std::clamp(DecimalValue(*maxDown), 3LL, 1000000LL));
            s->maxUploads = static_cast<int>(std::clamp(DecimalValue(*maxUp), 3LL, 1000000LL));
            s->swearFilter = DecimalValue(*swear) != 0;
            bool* flags[] = {&s->displayJoinPart, &s->autoDelete, &s->pingResults, &s->autoJoin};
            for (std::size_t i = 0; i < 4; ++i) {
                if (auto v = line(12 + i, 48)) *flags[i] = DecimalValue(*v) != 0;
            }
        }
        Answer a = ui.Ask({Fill(511, Tr("Settings", "Existing user found (%1) - Would you like to use this account?"), *user),
                           Tr("Settings", "Use existing account?"), Buttons::YesNo, Icon::Question});
        // Any answer other than No keeps the import.
        if (a != Answer::No) return true;
    }
    // An incomplete or declined import clears the account and restores the settings and the shared
    // folders saved above.
    state.ClearAccount();
    *state.EditSettings() = settingsBefore;
    std::scoped_lock lock(state.sharedFoldersLock);
    state.sharedFolders = foldersBefore;
    return false;
}

void ImportProxyFile(const std::filesystem::path& folder, AppState& state) {
    bool opened = false;
    auto lines = ReadTrimmedLines(folder / "proxy.dat", opened);
    if (lines.size() < 2) return;
    auto s = state.EditSettings();
    s->proxyVersion = 5;
    s->proxyPort = static_cast<int>(DecimalValue(CutText(lines[1], 48)));
    s->proxyServer = DottedFromStoredAddress(static_cast<std::uint32_t>(DecimalValue(CutText(lines[0], 48))));
}

}  // namespace tandril
