/*
 * Runs one search at a time for the search page and keeps what the page shows in a view guarded by
 * lock_. The button handler asks for a connection, starts a search or cancels the running one.
 * Server results are appended to collected_ under the same lock until the end-of-search message,
 * and then Finish moves them into the view. Each start takes a new value of search_, and Finish
 * ignores any other value, so late results after a cancel, a disconnect or a newer search are
 * dropped. When results are ordered by response time, a ResultPinger holds the list until it is
 * done and then posts Finish to the GUI thread.
 */
#include "search/search_session.h"

#include "base/text.h"
#include "base/translate.h"

namespace tandril::search {

// Edits the view under the lock but emits changed only after the lock is released, because
// std::mutex is not recursive and a slot that calls Snapshot on this thread would otherwise
// deadlock.
template <typename Change>
void SearchSession::Update(Change change) {
    {
        std::scoped_lock lock(lock_);
        change(view_);
    }
    Q_EMIT changed();
}

// Returns a copy taken under the lock, so readers never see a half-applied change.
SearchSession::View SearchSession::Snapshot() const {
    std::scoped_lock lock(lock_);
    return view_;
}

void SearchSession::SetForm(const SearchFields& fields) {
    {
        std::scoped_lock lock(lock_);
        form_ = fields;
    }
    Q_EMIT formChanged();
}

void SearchSession::Clear() {
    Update([](View& v) {
        v.rows.clear();
        v.results.clear();
        v.message.clear();
        v.info.clear();
    });
}

SearchFields SearchSession::Form() const {
    std::scoped_lock lock(lock_);
    return form_;
}

// Offline, the fields wait in pending with a flag on the shared state, and connectRequested lets
// the client log in first. Online, the idle flag chooses between starting and cancelling.
void SearchButton(SearchSession& c, const SearchFields& fields) {
    SearchSession& s = c;
    if (!c.rt.state.connected) {
        s.pending = fields;
        c.rt.state.searchRequestedWhileOffline = true;
        Q_EMIT c.connectRequested();
        return;
    }
    if (s.Idle()) {
        // Cleared before StartSearch, so a second press during start-up cancels; each early return
        // in StartSearch sets it back to true.
        s.idle_ = false;
        StartSearch(c, fields);
    } else {
        CancelSearch(c);
    }
}

void StartSearch(SearchSession& c, const SearchFields& fields) {
    SearchSession& s = c;
    if (!c.rt.state.connected) {
        s.Update([](SearchSession::View& v) {
            v.rows.clear();
            v.results.clear();
            v.message = Tr("Search", "Non connecté au serveur!");
        });
        s.idle_ = true;
        return;
    }
    std::optional<protocol::SearchRequest> query = BuildQuery(fields);
    // BuildQuery yields nothing for fields it cannot turn into a request, so the user is alerted
    // and the session returns to idle.
    if (!query) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("Search", "Spécifiez un(e) artiste/musique à rechercher !"));
        s.idle_ = true;
        return;
    }
    s.idle_ = false;
    ++s.inProgress_;
    // The pinger's callback carries this number. Example: a start makes it 5 and a cancel makes it
    // 6, so a late Finish(5) returns at once.
    const unsigned search = ++s.search_;
    // The previous pinger shares collected_ and lock_, so it is destroyed before that list is
    // emptied and reused.
    s.pinger_.reset();
    s.Update([&](SearchSession::View& v) {
        // Cleared inside Update so that it happens under lock_, the lock OnSearchResult takes to
        // append.
        s.collected_.clear();
        v.rows.clear();
        v.results.clear();
        v.message = Tr("Search", "Performing search...");
        v.info = Tr("Search", "Searching...");
        v.button = Tr("Search", kCancelButton);
        v.buttonEnabled = true;
    });
    if (s.options.byResponseTime) {
        s.pinger_ =
            std::make_unique<ResultPinger>(s.collected_, s.lock_, [&c, search] { c.rt.PostToGui([&c, search] { c.Finish(search); }); });
    }
    protocol::Send(c.server, *query);
}

// The message is converted before the lock is taken, so the lock is held only for the append.
void OnSearchResult(SearchSession& c, const protocol::SearchResult& message) {
    SearchResult result = ResultFrom(message);
    std::scoped_lock lock(c.lock_);
    c.collected_.push_back(std::move(result));
}

void OnEndOfSearch(SearchSession& c) {
    SearchSession& s = c;
    int count = s.inProgress_.load();
    // Decrements without going below zero: the loop retries when another thread changed the count
    // and stops once it reads 0.
    while (count > 0 && !s.inProgress_.compare_exchange_weak(count, count - 1)) {
    }
    // While users are still being measured the list waits for them; the pinger shows it.
    if (s.pinger_) {
        // The button stays disabled until the Finish posted by the pinger enables it again.
        s.Update([](SearchSession::View& v) { v.buttonEnabled = false; });
        s.pinger_->Stop();
        return;
    }
    s.Finish(s.search_);
}

void SearchSession::Finish(unsigned search) {
    // A number other than the current one means this search was replaced, cancelled or stopped by
    // a disconnect, so nothing is shown.
    if (search != search_) return;
    pinger_.reset();
    Update([&](SearchSession::View& v) {
        v.button = Tr("Search", kSearchButtonAfterSearch);
        v.buttonEnabled = true;
        v.results = std::move(collected_);
        // After the move the contents of collected_ are unspecified, so it is cleared to start the
        // next search empty.
        collected_.clear();
        v.rows = v.results.empty() ? std::vector<ResultRow>{} : ShowSearchResults(v.results, options);
        // The choice depends on rows, so results that ShowSearchResults turns into no rows also
        // report 0 results.
        if (v.rows.empty()) {
            v.message = Tr("Search", "No matching files found!");
            v.info = Tr("Search", "Returned 0 results.");
        } else {
            v.message.clear();
            // For example, 12 rows give "Returned 12 results.".
            v.info = Fill(64, Tr("Search", "Returned %1 results."), static_cast<int>(v.rows.size()));
        }
    });
    idle_ = true;
}

void CancelSearch(SearchSession& c) {
    SearchSession& s = c;
    // Bumped first, so a Finish the pinger has already posted does nothing.
    ++s.search_;
    if (s.pinger_) {
        s.pinger_->Stop();
        // The pinger shares collected_ and lock_, so the session waits up to 8 seconds for it
        // before destroying it.
        s.pinger_->WaitDone(std::chrono::milliseconds(8000));
        s.pinger_.reset();
    }
    s.Update([&](SearchSession::View& v) {
        s.collected_.clear();
        v.rows.clear();
        v.results.clear();
        v.message = Tr("Search", "Recherche annulé!");
        v.info.clear();
        v.button = Tr("Search", kSearchButtonAfterSearch);
        v.buttonEnabled = true;
    });
    s.idle_ = true;
    int count = s.inProgress_.load();
    while (count > 0 && !s.inProgress_.compare_exchange_weak(count, count - 1)) {
    }
}

void StopSearchOnDisconnect(SearchSession& c) {
    // A disconnect may come from any thread that was sending; the pinger lives on the GUI thread.
    c.rt.gui.RunOrPost([&c] {
        ++c.search_;  // what the pinger or the server still hands over belongs to no search
        if (c.pinger_) c.pinger_->Stop();
        c.pinger_.reset();
        c.Update([&](SearchSession::View& v) {
            c.collected_.clear();
            v.rows.clear();
            v.results.clear();
            v.message.clear();
            v.info.clear();
            v.button = Tr("Search", kSearchButtonAfterSearch);
            v.buttonEnabled = true;
        });
        // Set to zero outright, because after a disconnect no search is counted as running.
        c.inProgress_ = 0;
        c.idle_ = true;
    });
}

}  // namespace tandril::search
