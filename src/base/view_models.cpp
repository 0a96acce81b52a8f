/*
 * Holds the state behind the main window's status bar and pages and behind a connecting dialog,
 * and reports each change through a Qt signal. Setters write their field under lock_ and emit only
 * after releasing it, so slots run without the lock held, and getters lock too. MarkOpen resets
 * the dialog's texts, and PostClose hands the close to gui_ to run later as CloseOnGuiThread.
 */
#include "base/view_models.h"

#include "base/text.h"
#include "base/translate.h"

namespace tandril {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
// Status texts are cut to this length by CutText before they are stored or shown.
constexpr std::size_t kMaxStatusText = 99;
}  // namespace

void MainViewModel::SetStatusText(int part, const std::string& text) {
    // Only parts 0 and 1 exist; any other index is ignored without a signal, and StatusText
    // returns an empty string for it.
    if (part < 0 || part > 1) return;
    // The cut comes before the comparison, so two long texts that differ only past the limit count
    // as equal and emit nothing.
    std::string cut = CutText(text, kMaxStatusText);
    {
        std::scoped_lock lock(lock_);
        // Several steps of one change write the same text; the bar changes once.
        if (status_[part] == cut) return;
        status_[part] = cut;
    }
    Q_EMIT statusTextChanged(part, Q(cut));
}

std::string MainViewModel::StatusText(int part) const {
    std::scoped_lock lock(lock_);
    return part >= 0 && part <= 1 ? status_[part] : std::string();
}

void MainViewModel::SetPagesVisible(bool visible) {
    {
        std::scoped_lock lock(lock_);
        pagesVisible_ = visible;
    }
    Q_EMIT pagesVisibleChanged(visible);
}

bool MainViewModel::PagesVisible() const {
    std::scoped_lock lock(lock_);
    return pagesVisible_;
}

// Stores nothing: CurrentPage changes only through SetCurrentPage, not through this request.
void MainViewModel::ShowPage(int page, bool activate) {
    Q_EMIT pageRequested(page, activate);
}

void MainViewModel::SetCurrentPage(int page) {
    std::scoped_lock lock(lock_);
    currentPage_ = page;
}

int MainViewModel::CurrentPage() const {
    std::scoped_lock lock(lock_);
    return currentPage_;
}

void ConnectingDialogModel::SetStatus(const std::string& text) {
    {
        std::scoped_lock lock(lock_);
        status_ = text;
    }
    Q_EMIT statusChanged(Q(text));
}

void ConnectingDialogModel::SetSecondLine(const std::string& text) {
    {
        std::scoped_lock lock(lock_);
        secondLine_ = text;
    }
    Q_EMIT secondLineChanged(Q(text));
}

// Progress and visibility are not stored, only passed on as signals, so no getter reports them.
void ConnectingDialogModel::SetProgress(int value, int maximum) {
    Q_EMIT progressChanged(value, maximum);
}

void ConnectingDialogModel::SetButtonText(const std::string& text) {
    {
        std::scoped_lock lock(lock_);
        buttonText_ = text;
    }
    Q_EMIT buttonTextChanged(Q(text));
}

void ConnectingDialogModel::SetDialogVisible(bool visible) {
    Q_EMIT dialogVisibleChanged(visible);
}

std::string ConnectingDialogModel::Status() const {
    std::scoped_lock lock(lock_);
    return status_;
}

std::string ConnectingDialogModel::SecondLine() const {
    std::scoped_lock lock(lock_);
    return secondLine_;
}

std::string ConnectingDialogModel::ButtonText() const {
    std::scoped_lock lock(lock_);
    return buttonText_;
}

bool ConnectingDialogModel::IsOpen() const {
    std::scoped_lock lock(lock_);
    return open_;
}

// Resets the dialog to its opening texts and empties the second line, but emits no
// secondLineChanged for it.
void ConnectingDialogModel::MarkOpen() {
    {
        std::scoped_lock lock(lock_);
        open_ = true;
        status_ = Tr("ConnectingDialog", "Chargement...");
        secondLine_.clear();
        buttonText_ = Tr("ConnectingDialog", "Annuler");
    }
    Q_EMIT opened();
    Q_EMIT statusChanged(Q(Tr("ConnectingDialog", "Chargement...")));
    Q_EMIT buttonTextChanged(Q(Tr("ConnectingDialog", "Annuler")));
}

void ConnectingDialogModel::PostClose(int result) {
    gui_.Post([this, result] { CloseOnGuiThread(result); });
}

void ConnectingDialogModel::CloseOnGuiThread(int result) {
    {
        std::scoped_lock lock(lock_);
        // A second close, or a close without MarkOpen, emits nothing; only the first close after
        // an open emits closed.
        if (!open_) return;
        open_ = false;
    }
    Q_EMIT closed(result);
}

}  // namespace tandril
