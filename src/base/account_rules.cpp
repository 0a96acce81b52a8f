/*
 * Checks a nick and a password against the servers' rules, returning one translated sentence for
 * the first rule broken, or an empty string.
 */
#include "base/account_rules.h"

#include "base/translate.h"

namespace tandril {

std::string NickProblem(std::string_view nick) {
    if (nick.empty()) return Tr("AccountRules", "A user name is needed.");
    if (nick.size() > kNickLimit) return Tr("AccountRules", "A user name has at most 19 characters.");
    for (unsigned char c : nick) {
        // Every byte must be printable ASCII from 0x21 to 0x7E and not one of the listed signs, so
        // "joe-2" fails on the dash.
        if (c <= ' ' || c >= 0x7F || std::string_view("%$*?\",.!-").find(static_cast<char>(c)) != std::string_view::npos) {
            return Tr("AccountRules",
                      "A user name takes letters without accents, digits and signs, but no blank and none of % $ * ? \" , . ! -");
        }
    }
    return {};
}

std::string PasswordProblem(std::string_view password) {
    for (std::size_t i = 0; i < password.size(); ++i) {
        const auto c = static_cast<unsigned char>(password[i]);
        // The non-breaking space is caught as its UTF-8 pair C2 A0. Other bytes from 0x80 upward
        // pass, and an empty password passes too.
        const bool noBreakSpace = c == 0xC2 && i + 1 < password.size() && static_cast<unsigned char>(password[i + 1]) == 0xA0;
        if (c <= ' ' || c == 0x7F || noBreakSpace) return Tr("AccountRules", "A password cannot hold a blank or a control character.");
    }
    return {};
}

}  // namespace tandril
