/*
 * Produces documentation pictures of unread marks by driving the client with scripted channel and
 * conversation events and saving the results through the given callbacks. It fills the chat page
 * with two channels, shoots it and closes them. It then opens a conversation with lines and shoots
 * that dialog with a painted title bar, and finally saves the normal and unread application icons.
 * processEvents after each step lets the widgets update before a grab.
 */
#include "gui/notify_screenshots.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/client.h"
#include "gui/app_icon.h"
#include "gui/chat/instant_message_dialog.h"
#include "gui/main_window.h"

namespace tandril::gui {

namespace {

// The window with a title bar above it, since a grab shows only the inside of a window.
QImage WithTitleBar(QWidget& window) {
    const QImage inside = window.grab().toImage();
    // In the 28-pixel bar, the 16-pixel icon sits (28 - 16) / 2 = 6 pixels from the top and 6 from
    // the left; the title's rectangle starts at 28 and ends 6 pixels from the right edge.
    const int bar = 28;
    QImage image(inside.width(), inside.height() + bar, QImage::Format_ARGB32);
    image.fill(QColor(0x3c, 0x3f, 0x41));
    QPainter p(&image);
    p.drawPixmap(6, (bar - 16) / 2, window.windowIcon().pixmap(16, 16));
    QFont font = window.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(28, 0, image.width() - 34, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    p.drawImage(0, bar, inside);
    return image;
}

}  // namespace

void ShootUnreadMarks(Client& client, MainWindow& window, const std::function<void(QWidget&, const QString&)>& save,
                      const std::function<void(const QImage&, const QString&)>& saveImage) {
    // The account name is set to the one addressed in a line sent to #rock below.
    client.state.EditAccount()->userName = "demo";
    // Page 1 brings up the chat tab without activating the window.
    window.ShowPage(1, false);
    window.activateWindow();
    QCoreApplication::processEvents();
    client.channels.OnChannelJoined({"#rock"});
    client.channels.OnChannelJoined({"#jazz"});
    client.channels.OnTopic({"#jazz", "Late-night jazz"});
    client.channels.OnChannelMessage({"#jazz", "kim", "the current tab is read as it comes"});
    for (const char* line : {"riff of the day is up", "demo, did you get the live set?", "who is on tonight?"})
        client.channels.OnChannelMessage({"#rock", "lou", line});
    client.chat.ShowSystemLine("Welcome back!");
    QCoreApplication::processEvents();
    save(window, QStringLiteral("chat-unread.png"));
    // The channel windows are closed before the next picture so they do not appear in later shots.
    client.channels.CloseChannelWindowsSilently();
    QCoreApplication::processEvents();

    chat::InstantMessageWindow& im = client.instantMessages.Open("kim", false, false);
    QCoreApplication::processEvents();
    // The main window is activated again after the conversation opens, so its lines arrive while
    // the dialog is not the active window.
    window.activateWindow();
    QCoreApplication::processEvents();
    for (const char* line : {"<kim> are you there?", "<kim> found the 1961 session", "<kim> sending it over"})
        client.instantMessages.AppendLine(im, "User message", line);
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Only the one on screen: an earlier picture's window may still wait for its deletion.
        if (auto* dialog = qobject_cast<InstantMessageDialog*>(top); dialog && dialog->isVisible())
            saveImage(WithTitleBar(*dialog), QStringLiteral("instant-message-unread.png"));
    }
    client.instantMessages.Close("kim");
    QCoreApplication::processEvents();

    saveImage(AppIcon().pixmap(64).toImage(), QStringLiteral("tray-icon.png"));
    saveImage(AppIconUnread().pixmap(64).toImage(), QStringLiteral("tray-icon-unread.png"));
}

}  // namespace tandril::gui
