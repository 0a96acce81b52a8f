#pragma once
// "Répertoires trouvés": the folders a disk scan found, each with its file count and ticked. The
// user unticks what is not to be shared; nothing is shared before "&OK".

#include <QDialog>
#include <vector>

#include "base/ui_port.h"

class QTreeWidget;

namespace tandril::gui {

class ScanProposalsDialog : public QDialog {
    Q_OBJECT
public:
    ScanProposalsDialog(const std::vector<FolderProposal>& proposals, QWidget* owner);
    // The folders still ticked, in the order they were proposed.
    std::vector<std::string> TickedFolders() const;
    QTreeWidget* List() const { return list_; }

private:
    QTreeWidget* list_;
};

// The proposals in `list`, each ticked; the wizard window shows the same list as one of its pages.
void FillScanProposals(QTreeWidget& list, const std::vector<FolderProposal>& proposals);
std::vector<std::string> TickedScanFolders(const QTreeWidget& list);

}  // namespace tandril::gui
