#pragma once
// Where a desktop notice goes: the desktop's notification service in the program, a recorder in
// the widget tests.

#include "session/notice_rules.h"

namespace tandril::gui {

class NoticeSender {
public:
    virtual ~NoticeSender() = default;
    // Never blocks: a notice that cannot be delivered is dropped or shown another way.
    virtual void Send(const session::Notice& notice) = 0;
};

}  // namespace tandril::gui
