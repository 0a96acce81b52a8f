// tandril: the Qt desktop client.

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "app/client.h"
#include "app/front_end.h"
#include "app/startup.h"
#include "app/url_protocol.h"
#include "base/config_store.h"
#include "base/settings.h"
#include "gui/connecting_dialog.h"
#include "gui/main_window.h"
#include "gui/proxy_dialog.h"
#include "gui/qt_ui_port.h"
#include "i18n/language.h"
#include "i18n/translators.h"
#include "mpris/mpris_service.h"

using namespace tandril;

namespace {

// Saves what is on screen: the main window and, while it is open, the connecting dialog.
void SaveScreenshots(gui::MainWindow& window, QWidget& dialog, const QString& prefix) {
    window.grab().save(prefix + QStringLiteral("-main.png"));
    if (dialog.isVisible()) dialog.grab().save(prefix + QStringLiteral("-dialog.png"));
}

}  // namespace

int main(int argc, char** argv) {
    FrontEndOptions options = ParseFrontEndOptions(argc, argv, {"screenshot", "help"});
    int exitCode = 0;
    auto profile = PrepareStart(options,
                                "usage: tandril [--profile DIR] [--redirector HOST[:PORT]] [--fallback-redirector HOST]\n"
                                "               [--screenshot=PREFIX] [-P LINK | UPGRADE PATH | LINK]\n",
                                exitCode);
    if (!profile) return exitCode;

    QApplication app(argc, argv);
    // The language is in place before the client or any window makes a text.
    const i18n::Language language =
        i18n::PickLanguage(i18n::LanguageChoiceFromStored(StoredLanguage(ConfigStore(*profile))), QLocale::system());
    const i18n::InstalledTranslators translators(app, language);
    RegisterUrlProtocol(QCoreApplication::applicationFilePath().toStdString(),
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());
    gui::QtUiPort ui;
    Client client(ui, ClientOptions{*profile, options.endpoints});
    gui::MainWindow window(client);
    gui::ConnectingDialog dialog(client, &window);
    ui.SetMainWindow(&window, [&client] { return client.state.mainWindowVisible && !client.state.mainWindowMinimised; });
    ui.SetProxySettingsOpener([&] {
        gui::ProxyDialog proxy(client, &window);
        proxy.exec();
    });
    // The wizard's last page gives way to the connecting dialog once the pages are done.
    QObject::connect(&client.dialog, &ConnectingDialogModel::dialogVisibleChanged, &ui, [&ui](bool shown) {
        if (shown) ui.CloseWizardPage();
    });
    QObject::connect(&client, &Client::exitRequested, &window, [&] {
        ui.ShutDown();
        ui.EndWizard();
        dialog.hide();
        window.hide();
    });
    if (auto prefix = ExtraOption(options, "screenshot")) {
        auto shoot = [&, prefix = QString::fromStdString(*prefix)] {
            QTimer::singleShot(300, &window, [&, prefix] { SaveScreenshots(window, dialog, prefix); });
        };
        QObject::connect(&client.dialog, &ConnectingDialogModel::closed, &window, shoot);
        QObject::connect(&client.dialog, &ConnectingDialogModel::buttonTextChanged, &window, shoot);
    }
    // Media keys and the desktop's media controls; a desktop without a session bus has none.
    mpris::MprisService mpris(client.panel, &client.titles);
    mpris.Register(QStringLiteral("tandril"));
    QObject::connect(&mpris, &mpris::MprisService::raiseRequested, &client, &Client::raiseRequested);
    QObject::connect(&mpris, &mpris::MprisService::quitRequested, &client, [&client] { ExitApplication(client); });
    window.ShowWithSavedPlacement();
    return RunClient(client, options.arguments);
}
