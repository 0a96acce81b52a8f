#pragma once
// tandril-screenshots: the search page narrowed by its filter bar, and grouped by user and folder.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

namespace tandril {
class Client;
}

namespace tandril::gui {

class MainWindow;

void ShootFilteredSearch(Client& client, MainWindow& window, const std::function<void(QWidget&, const QString&)>& save,
                         const std::filesystem::path& profile);

}  // namespace tandril::gui
