/*
 * Asks for a user name in a modal input box and passes a non-empty answer on to the session.
 * AskUserName builds the box, and the two prompts decide what the name is sent for.
 */
#include "gui/people_prompts.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <optional>

#include "app/client.h"
#include "gui/caption_width.h"
#include "gui/main_window.h"
#include "gui/selected_user_name.h"
#include "session/hot_list.h"
#include "session/user_requests.h"

namespace tandril::gui {

namespace {

constexpr int kNameWidth = 19;

}  // namespace

std::optional<std::string> AskUserName(MainWindow& window, const char* caption, const char* prompt) {
    QInputDialog dialog(&window);
    dialog.setWindowTitle(QCoreApplication::translate("PeoplePrompts", caption));
    dialog.setLabelText(QCoreApplication::translate("PeoplePrompts", prompt));
    dialog.setTextValue(QString::fromStdString(SelectedUserName(window)));
    KeepCaptionWhole(dialog);
    // The answer is cut again after trimming, so the result never exceeds kNameWidth characters,
    // whatever the box held.
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(kNameWidth);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().trimmed().left(kNameWidth).toStdString();
}

void PromptAddHotListUser(MainWindow& window) {
    Client& client = window.client();
    // This is checked before the box opens, so without a connection the user is never asked.
    if (!client.state.connected) {
        client.ui.ShowAlert(AlertKind::Modal,
                            QCoreApplication::translate("PeoplePrompts", "You must first connect to the server!").toStdString());
        return;
    }
    auto user =
        AskUserName(window, QT_TRANSLATE_NOOP("PeoplePrompts", "Add User to Hot List"), QT_TRANSLATE_NOOP("PeoplePrompts", "User to add:"));
    // Cancel, an empty answer and an all-blank answer all end here, with nothing sent.
    if (!user || user->empty()) return;
    // The hot-list page is shown only when AddHotListUser reports success.
    if (session::AddHotListUser(client.session, *user)) window.ShowPage(MainViewModel::HotListPage, true);
}

void PromptUserInfo(MainWindow& window) {
    auto user =
        AskUserName(window, QT_TRANSLATE_NOOP("PeoplePrompts", "Name of user"), QT_TRANSLATE_NOOP("PeoplePrompts", "Name of user:"));
    if (user && !user->empty()) session::RequestUserInfo(window.client().session, *user);
}

}  // namespace tandril::gui
