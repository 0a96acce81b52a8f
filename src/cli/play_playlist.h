#pragma once
// tandril-cli --playlist=FILE: the playlist in the player panel, offered on the session bus as a
// media player and driven from there (media keys, the desktop's controls), until the bus asks it
// to quit. Nothing plays until it is asked to.

#include <string>

namespace tandril::cli {

class TerminalUi;

// The exit code: 0 after Quit, 2 unknown sound output, 6 the playlist could not be opened or no
// session bus was there to offer it on.
int PlayPlaylistHeadless(const std::string& path, const std::string& sinkChoice, TerminalUi& ui);

}  // namespace tandril::cli
