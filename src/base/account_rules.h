#pragma once
// What the network's servers take as a nick and a password. A nick they refuse is answered with
// message 10 or cut to another account's name; a blank in either field shifts the login's fields
// (one server then stores a wrong password, another ends). So both are checked before anything
// is sent.

#include <string>
#include <string_view>

namespace tandril {

inline constexpr std::size_t kNickLimit = 19;

// One sentence naming the rule that `nick` breaks, or empty when the servers take it: 1 to 19
// characters of printable ASCII, without blanks or any of % $ * ? " , . ! -
std::string NickProblem(std::string_view nick);
// The same for a password (UTF-8): no blank, no control character, no non-breaking space.
std::string PasswordProblem(std::string_view password);

}  // namespace tandril
