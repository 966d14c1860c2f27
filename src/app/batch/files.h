// The Batch page's file list at work: Add files, Add folder and drops start
// a search on its own thread while the main window waits; the list's pop-up
// menu (check all or none, clear, sort, save); the output folder; and moving
// the list into a window of its own and back. Its dialogs are those of
// ui/widgets/file_dialogs.h, which tests answer.
#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/page_controls.h"
#include "batch/iso_search.h"

class QBoxLayout;
class QWidget;

namespace ostrel {

class BatchList;
class T_ChercheIso;
class TF_Fichiers;
class TF_Wait;

class BatchFiles : public QObject {
    Q_OBJECT

  public:
    BatchFiles(QWidget& mainForm, MainFormControls& controls, TF_Wait& wait, TF_Fichiers& fichiers);
    ~BatchFiles() override;

    BatchList& List() { return *list_; }

    // The buttons, the menu and the shortcuts run these.
    void AddFiles();
    void AddFolder();
    void ChooseOutputFolder();
    void SaveList();
    void SortBySize();
    void Detach();
    void Reattach();

    // Items dropped on the Batch page at `globalPos`: on the output folder's
    // edit the last one gives the folder; anywhere else they are searched.
    void Drop(const QStringList& paths, QPoint globalPos);

    // A search is under way (the main window waits for it).
    bool Searching() const { return search_ != nullptr || waiting_; }
    // Starts a search; the main window is disabled until its end is seen.
    void StartSearch(SearchMode mode, std::vector<std::string> paths);

  signals:
    // The wait window has closed and the main window is enabled again.
    void searchClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PrepareWaitWindow();
    void AnimateWait();
    void SearchEnded();
    void CloseWaitWindow();

    QWidget& form_;
    MainFormControls& controls_;
    BatchPageControls& page_;
    TF_Wait& wait_;
    TF_Fichiers& fichiers_;
    BatchList* list_;  // owned by the list view
    CurrentFolder shown_;
    std::shared_ptr<std::atomic<bool>> subfolders_;
    std::unique_ptr<T_ChercheIso> search_;
    bool waiting_ = false;
    int dots_ = 0;
    // Where the list's box sits on the page, to put it back there.
    QBoxLayout* filesRow_ = nullptr;
    int filesIndex_ = 0;
    QWidget* gap_ = nullptr;  // holds the list's place while it is detached (owned by the page)
};

}  // namespace ostrel
