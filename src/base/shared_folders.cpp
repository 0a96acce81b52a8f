/*
 * Keeps the shared-folder list in AppState, guarded by sharedFoldersLock, and compares folder
 * names case-insensitively, so one folder appears once whatever its casing. The list is filled
 * from the configuration store's per-user Shared key or from semicolon-separated text, edited by
 * the functions here, and written back by SaveSharedFolders, which rebuilds the key from a
 * snapshot. The save folder in the settings is tied to the list: changing it asks whether to keep
 * sharing the old one, and the "Share Save Folder" flag under the root key adds or removes it.
 */
#include "base/shared_folders.h"

#include <algorithm>
#include <filesystem>

#include "base/app_state.h"
#include "base/config_store.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/translate.h"
#include "base/ui_port.h"

namespace tandril {

namespace {

// Case-insensitive membership test; the caller must already hold sharedFoldersLock.
bool ContainsLocked(const std::vector<std::string>& list, std::string_view folder) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& f) { return EqualsNoCase(f, folder); });
}

// The per-user key under the root, e.g. user "bob" gives "Software\Tandril\bob\Shared".
std::string SharedKey(const AppState& state) {
    return std::string(kRootKey) + "\\" + state.account().userName + "\\Shared";
}

}  // namespace

bool IsSharedFolder(AppState& state, std::string_view folder) {
    std::scoped_lock lock(state.sharedFoldersLock);
    return ContainsLocked(state.sharedFolders, folder);
}

// An empty folder is never added, and a folder already listed under any casing is skipped.
void AddSharedFolder(AppState& state, std::string_view folder) {
    if (folder.empty()) return;
    std::scoped_lock lock(state.sharedFoldersLock);
    if (!ContainsLocked(state.sharedFolders, folder)) state.sharedFolders.emplace_back(folder);
}

void ClearSharedFolders(AppState& state) {
    std::scoped_lock lock(state.sharedFoldersLock);
    state.sharedFolders.clear();
}

std::vector<std::string> SharedFolderList(AppState& state) {
    std::scoped_lock lock(state.sharedFoldersLock);
    return state.sharedFolders;
}

// Pieces between semicolons are trimmed and blank ones skipped, e.g. "C:\a; ;D:\b" adds "C:\a" and
// "D:\b"; repeats are dropped by AddSharedFolder.
void AddFoldersFromText(AppState& state, std::string_view text) {
    while (!text.empty()) {
        auto semi = text.find(';');
        std::string_view folder = Trim(text.substr(0, semi));
        text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
        if (!folder.empty()) AddSharedFolder(state, CutText(folder, kMaxFolder));
    }
}

// Each value name under the Shared key is one folder; the values' data is not read.
void LoadSharedFolders(const ConfigStore& store, AppState& state) {
    auto key = store.OpenKey(SharedKey(state));
    if (!key) return;
    for (const std::string& name : store.ValueNames(*key)) AddSharedFolder(state, CutText(name, 349));
}

// Without a user name there is no key to write, so nothing is saved and true is returned.
bool SaveSharedFolders(ConfigStore& store, AppState& state, UiPort& ui) {
    if (state.account().userName.empty()) return true;
    std::string path = SharedKey(state);
    // The key is deleted and recreated so folders removed from the list since the last save vanish
    // from the store too; each folder becomes a value name with data "0".
    store.DeleteKey(path);
    ConfigKey key = store.CreateKey(path);
    for (const std::string& folder : SharedFolderList(state)) {
        if (!store.GetValue(key, folder)) store.SetValue(key, folder, "0");
    }
    if (!store.Flush()) {
        ui.ShowAlert(AlertKind::Modeless, Tr("SharedFolders", "Warning: Unable to save shared folder list to registry!"));
        return false;
    }
    return true;
}

// Makes the list match the folders the user left ticked: unticked ones are removed, newly ticked
// ones appended (cut to kMaxFolder). True when anything was removed or added.
bool RemoveFoldersNotIn(AppState& state, const std::vector<std::string>& ticked) {
    std::scoped_lock lock(state.sharedFoldersLock);
    auto listed = [](const std::vector<std::string>& list, const std::string& folder) {
        return std::any_of(list.begin(), list.end(), [&](const std::string& f) { return EqualsNoCase(f, folder); });
    };
    std::vector<std::string>& folders = state.sharedFolders;
    const std::size_t before = folders.size();
    std::erase_if(folders, [&](const std::string& f) { return !listed(ticked, f); });
    bool changed = folders.size() != before;
    for (const std::string& folder : ticked) {
        if (listed(folders, folder)) continue;
        folders.push_back(CutText(folder, kMaxFolder));
        changed = true;
    }
    return changed;
}

// Nullopt only clears the save path and leaves the shared list alone. Otherwise, when a different
// path was set before, the user chooses: Yes keeps the old path shared (adding it), No removes
// every casing of it from the list.
void SetSaveFolder(AppState& state, UiPort& ui, std::optional<std::string> folder) {
    if (!folder) {
        state.EditSettings()->savePath.clear();
        return;
    }
    // The question is asked with no lock held.
    const std::string current = state.settings().savePath;
    if (!current.empty() && !EqualsNoCase(current, *folder)) {
        Answer a = ui.Ask({Fill(260, Tr("SharedFolders", "You have changed your save path from '%1'.  Continue to share folder?"), current),
                           Tr("SharedFolders", "Save path changed!"), Buttons::YesNo, Icon::Question});
        if (a == Answer::Yes) {
            AddSharedFolder(state, current);
        } else {
            std::scoped_lock lock(state.sharedFoldersLock);
            std::erase_if(state.sharedFolders, [&](const std::string& f) { return EqualsNoCase(f, current); });
        }
    }
    // The new save path itself is not added to the shared list here.
    state.EditSettings()->savePath = CutText(*folder, kMaxFolder);
}

// Creates the default folder under the profile folder, with errors ignored, and makes its absolute
// path the save path; returns that path.
std::string UseDefaultSaveFolder(AppState& state, UiPort& ui) {
    std::filesystem::path folder = state.profileFolder / kDefaultSaveFolderName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = CutText(std::filesystem::absolute(folder, ec).string(), 349);
    SetSaveFolder(state, ui, path);
    return path;
}

// False when the root key or the value is missing; text that does not start with digits reads as
// 0, so it counts as off.
bool ShareSaveFolder(const ConfigStore& store) {
    auto root = store.OpenKey(kRootKey);
    if (!root) return false;
    auto value = store.GetValue(*root, "Share Save Folder");
    return value && DecimalValue(*value) != 0;
}

// A failed flush is reported to the user, but the list is still updated. Turning the flag on with
// an empty save path adds nothing, since AddSharedFolder ignores empty text.
void SetShareSaveFolder(ConfigStore& store, AppState& state, UiPort& ui, bool on) {
    ConfigKey root = store.CreateKey(kRootKey);
    store.SetNumberValue(root, "Share Save Folder", on ? 1 : 0);
    if (!store.Flush())
        ui.Ask({Tr("SharedFolders", "Registry access error. Please reinstall Tandril."), Tr("SharedFolders", "Error"), Buttons::Ok,
                Icon::Exclamation});
    const std::string saveFolder = state.settings().savePath;
    if (on) {
        AddSharedFolder(state, saveFolder);
    } else {
        std::scoped_lock lock(state.sharedFoldersLock);
        // Only the first case-insensitive match is erased; the list holds no repeats when filled
        // through AddSharedFolder.
        auto it = std::find_if(state.sharedFolders.begin(), state.sharedFolders.end(),
                               [&](const std::string& f) { return EqualsNoCase(f, saveFolder); });
        if (it != state.sharedFolders.end()) state.sharedFolders.erase(it);
    }
}

}  // namespace tandril
