/*
 * Builds the translated text shown when the program meets an error it cannot solve, giving
 * kSupportEmail to Fill for the %1 in it.
 */
#include "base/fatal_error.h"

#include "base/app_state.h"
#include "base/text.h"
#include "base/translate.h"

namespace tandril {

std::string FatalErrorText() {
    return Fill(999,
                Tr("FatalError",
                   "Tandril has encountered an error which it cannot solve.\n"
                   "Please report it to %1 with an e-mail\n"
                   "message including a small description of what the Tandril software was\n"
                   "doing when it crashed. Thank you for using Tandril."),
                kSupportEmail);
}

}  // namespace tandril
