#pragma once
// A chat window's input line: at most 199 characters, Enter hands the line over (its owner records
// it in the history, once), the up and down arrows browse the window's history, the right button
// offers cut, copy and paste.

#include <QLineEdit>
#include <optional>
#include <string>

#include "chat/input_history.h"

namespace tandril::gui {

class ChatInput : public QLineEdit {
    Q_OBJECT
public:
    ChatInput(chat::InputHistory& history, QWidget* parent = nullptr);
    // The history is going with its window: the arrows browse nothing from now on.
    void Detach() { history_ = nullptr; }

Q_SIGNALS:
    void lineEntered(const QString& line);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(const std::optional<std::string>& entry);

    chat::InputHistory* history_;
};

}  // namespace tandril::gui
