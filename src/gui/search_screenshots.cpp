/*
 * Fills a demo search for the screenshot tool and saves two captures of the search page: one
 * narrowed by the filter bar and one grouped by folder. It first adds a hot-list user and one
 * library file, so that a friend's rows come first and one row carries the Have mark. It then
 * feeds ten decoded results and an end of search straight into the client's search session. After
 * that it drives the page's widgets before each save.
 */
#include "gui/search_screenshots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>

#include "app/client.h"
#include "gui/filter_bar.h"
#include "gui/main_window.h"
#include "gui/pages/search_page.h"
#include "library/library_view.h"
#include "search/search_session.h"

namespace tandril::gui {

void ShootFilteredSearch(Client& client, MainWindow& window, const std::function<void(QWidget&, const QString&)>& save,
                         const std::filesystem::path& profile) {
    // ana is a friend of the hot list; the user has "Harbour Lights.mp3" of kim's size already.
    client.hotList.Add(profile, "ana");
    // Its name and its size of 4812345 match kim's first result, so that row gets the Have mark.
    library::SharedFileRecord mine{
        .hash = "x", .path = "/home/demo/Music/Harbour Lights.mp3", .size = 4812345, .bitrate = 192, .frequency = 44100, .length = 201};
    client.library.view.AddRows({library::MakeLibraryRow(mine, client.library.fileTypes)});
    client.search.SetForm({.artist = "nova drift"});
    for (const char* result : {"\"2:\\2\\Nova Drift\\Harbour Lights.mp3\" h-1 4812345 192 44100 201 kim 16777343 8 0",
                               "\"2:\\2\\Nova Drift\\Low Tide.mp3\" h-2 3921004 192 44100 196 kim 16777343 8 0",
                               "\"2:\\2\\Nova Drift\\Low Tide (live).mp3\" h-3 5921004 128 44100 236 kim 16777343 8 0",
                               "\"2:\\2\\Bootlegs\\Nova Drift - Pier (live remix).mp3\" h-4 6121004 160 44100 260 kim 16777343 8 0",
                               "\"5:\\5\\Albums\\Nova Drift - Low Tide.mp3\" h-5 3921004 160 44100 196 lou 16777343 4 0",
                               "\"5:\\5\\Live\\Nova Drift - Harbour Lights (live).mp3\" h-6 8921004 256 44100 280 lou 16777343 4 0",
                               "\"1:\\1\\Nova Drift\\Harbour Lights (live).mp3\" h-7 9120334 320 44100 228 ana 16777343 10 0",
                               "\"1:\\1\\Nova Drift\\Morning River (live).mp3\" h-8 7120334 320 44100 198 ana 16777343 10 0",
                               "\"3:\\3\\Misc\\nova drift - demo.wma\" h-9 1200444 -1 -1 -1 joe 16777343 2 0",
                               "\"3:\\3\\Misc\\nova drift live interview.wma\" h-10 2200444 64 22050 600 joe 16777343 2 0"}) {
        // Each line goes through the protocol decoder the same way a received result would.
        search::OnSearchResult(client.search, *protocol::SearchResult::Decode(result));
    }
    search::OnEndOfSearch(client.search);
    window.ShowPage(MainViewModel::SearchPage, false);
    auto* page = static_cast<SearchPage*>(window.Tabs()->widget(2));
    // The model follows the session's signal, so events are pumped until all ten rows show, for at
    // most twenty rounds.
    for (int i = 0; i < 20 && page->Results()->model()->rowCount() < 10; ++i) QCoreApplication::processEvents();

    // The minimum bitrate entry is looked up by its item data of 128, not by its position in the
    // combo box.
    page->FilterLine()->WordsLine()->setText(QStringLiteral("live -remix"));
    page->FilterLine()->MinBitrate()->setCurrentIndex(page->FilterLine()->MinBitrate()->findData(128));
    save(window, QStringLiteral("search-filtered.png"));

    // The filter is cleared so the grouped shot shows every result. Grouping is switched off again
    // afterwards, which leaves the plain list for any later shot.
    page->FilterLine()->Clear();
    page->GroupByFolder()->setChecked(true);
    save(window, QStringLiteral("search-grouped.png"));
    page->GroupByFolder()->setChecked(false);
}

}  // namespace tandril::gui
