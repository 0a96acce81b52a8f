#pragma once
// The library part of a running client: the shareable file types, the shared list and the
// library view, with what they work with (the runtime and the way to the index server).

#include "base/runtime.h"
#include "library/file_types.h"
#include "library/library_view.h"
#include "library/resume_list.h"
#include "library/scan_drives.h"
#include "library/shared_list.h"
#include "protocol/frame_sender.h"

namespace tandril::library {

struct Library {
    Library(Runtime& runtime, protocol::FrameSender& serverLink)
        : rt(runtime), server(serverLink), incomplete(runtime.state.profileFolder) {}

    Runtime& rt;
    protocol::FrameSender& server;
    // Loaded at start-up.
    FileTypeTable fileTypes;
    SharedList sharedList;
    LibraryView view;
    // Where a disk scan looks: this user's folders and this machine's mounts, unless set here.
    std::optional<ScanPlaces> scanPlaces;
    std::optional<std::string> scanMounts;
    // resume.dat and the Incomplete folder: the downloads keep partial files there, the library
    // forgets the ones whose file it deletes.
    IncompleteFiles incomplete;
};

}  // namespace tandril::library
