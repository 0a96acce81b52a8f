#pragma once
// The whole-disk scan that proposes shared folders.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ui_port.h"

namespace tandril::library {

struct Library;

// The folders of the user at the screen, the only ones a disk scan proposes: other users' homes,
// system folders and other programs' scratch folders are never offered.
struct ScanPlaces {
    std::string home;
    // Where the desktop mounts this user's removable media.
    std::vector<std::string> mediaFolders;
};
// The home of the user running the program, and "/media/<user>" and "/run/media/<user>".
ScanPlaces UserScanPlaces();

// The folders a scan walks, in the order of the mounts text: the home (or the part of it on each
// local disk mounted below it) and every file system mounted below one of the media folders.
std::vector<std::string> ScanRoots(const std::string& mountsText, const ScanPlaces& places,
                                   const std::function<bool(const std::string& device)>& isRemovable = {});

// Walks the scan roots (from `mountsText`, the form of /proc/self/mounts), reduces the folders
// holding candidates (files already shared are not counted) and returns those not yet shared,
// with their file counts. `cancelled` is asked before each root: once it holds, the scan stops
// and proposes nothing.
std::vector<FolderProposal> ScanDrives(Library& client, const ScanPlaces& places, const std::string& mountsText,
                                       const std::function<bool()>& cancelled);
// The same over this machine's mounts and this user's places, unless the library was given others.
std::vector<FolderProposal> ScanDrives(Library& client, const std::function<bool()>& cancelled);

// A cancel of the connecting dialog from now on: true once the user pressed "Annuler", even if the
// dialog has been opened again since.
std::function<bool()> CancelledFromNow(Library& client);

// Shows the proposals to the user (when there are any) and returns the folders confirmed, only
// ever among those proposed.
std::vector<std::string> ConfirmedScanFolders(Library& client, const std::vector<FolderProposal>& proposals);

}  // namespace tandril::library
