#pragma once
// The main menu's prompts for a user's name, each pre-filled with the user the current page has
// selected: "Add User to Hot List" (also the hot-list page's add button) and "Name of user"; the
// instant-message prompt asks the same way.

#include <optional>
#include <string>

namespace tandril::gui {

class MainWindow;

// An input box whose answer is a user name (at most 19 characters, trimmed), pre-filled with the
// selected user and as wide as its title; nullopt on cancel.
std::optional<std::string> AskUserName(MainWindow& window, const char* caption, const char* prompt);

// Needs a connection (else "You must first connect to the server!"); on OK sends 207 and shows
// the hot-list page.
void PromptAddHotListUser(MainWindow& window);
// On OK asks the server for the user's information (603).
void PromptUserInfo(MainWindow& window);

}  // namespace tandril::gui
