// Filtering the search page's list of 10,000 results: one change of the filter bar (words, then
// bitrate, speed and type), over the real result model and its sort/filter proxy, sorted by size
// as a user would have it, with and without the list view drawing it. Each iteration applies one
// filter and takes it off again, so it is two changes of 10,000 rows.
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>
#include <memory>
#include <string>

#include "app/client.h"
#include "gui/header_sort_model.h"
#include "gui/search/results_model.h"
#include "search/search_session.h"
#include "support/scripted_ui.h"
#include "support/test_profile.h"

using namespace tandril;

namespace {

constexpr int kRows = 10000;

// Names, sizes and users as a popular search brings them: 400 users, a few folders each, some
// WMA files, every bitrate and line speed, and "live" in about one name in six.
void FillResults(search::SearchSession& session) {
    const char* words[] = {"Blue", "Night", "Harbour", "Lights", "Drift", "Low", "Tide", "Morning", "River", "Song"};
    const int bitrates[] = {64, 96, 128, 128, 160, 192, 192, 256, 320, -1};
    for (int i = 0; i < kRows; ++i) {
        const int user = i % 400;
        const bool wma = i % 9 == 0;
        std::string name = std::to_string(1 + user % 4) + ":\\" + std::to_string(1 + user % 4) + "\\Artist " + std::to_string(i % 97) +
                           "\\Album " + std::to_string(i % 13) + "\\" + std::to_string(i % 20 + 1) + " - " + words[i % 10] + " " +
                           words[(i / 10) % 10] + (i % 6 == 0 ? " (live)" : "") + (i % 11 == 0 ? " remix" : "") + (wma ? ".wma" : ".mp3");
        const std::string line = "\"" + name + "\" h-" + std::to_string(i) + " " + std::to_string(1000000 + i * 37) + " " +
                                 std::to_string(bitrates[i % 10]) + " 44100 " + std::to_string(120 + i % 300) + " user" +
                                 std::to_string(user) + " 16777343 " + std::to_string(1 + i % 10) + " 0";
        search::OnSearchResult(session, *protocol::SearchResult::Decode(line));
    }
    search::OnEndOfSearch(session);
}

struct Fixture {
    Fixture()
        : client(ui, ClientOptions{.profileFolder = profile.path()}), model(client.search), sorted(gui::ResultsModel::kSortRole, nullptr) {
        FillResults(client.search);
        while (model.rowCount() != kRows) QCoreApplication::processEvents();
        sorted.setSourceModel(&model);
        sorted.HeaderClicked(gui::ResultsModel::Size);
    }
    test::TestProfile profile;
    test::ScriptedUi ui;
    Client client;
    gui::ResultsModel model;
    gui::HeaderSortModel sorted;
};

void Filter(benchmark::State& state, Fixture& f, const ListFilter& filter, bool withView) {
    std::unique_ptr<QTreeView> view;
    if (withView) {
        view = std::make_unique<QTreeView>();
        view->setUniformRowHeights(true);
        view->setModel(&f.sorted);
        view->resize(900, 600);
        view->show();
        QCoreApplication::processEvents();
    }
    int kept = 0;
    for (auto _ : state) {
        f.sorted.SetFilter(filter);
        kept = f.sorted.rowCount();
        if (withView) QCoreApplication::processEvents();  // the view lays out and paints the rows now shown
        f.sorted.SetFilter({});
        if (withView) QCoreApplication::processEvents();
    }
    if (view) view->setModel(nullptr);
    state.counters["rows_kept"] = kept;
    state.SetItemsProcessed(state.iterations() * 2 * kRows);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture fixture;  // filling the session is not what is measured
    const ListFilter words{.words = QStringLiteral("live -remix")};
    const ListFilter everything{.words = QStringLiteral("night"), .minBitrate = 128, .minLineSpeed = 8, .kind = FileKind::Mp3};
    for (bool withView : {false, true}) {
        const std::string suffix = withView ? "/view" : "/model";
        benchmark::RegisterBenchmark(("BM_FilterWords" + suffix).c_str(), [&, withView](benchmark::State& state) {
            Filter(state, fixture, words, withView);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_FilterEverything" + suffix).c_str(), [&, withView](benchmark::State& state) {
            Filter(state, fixture, everything, withView);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
