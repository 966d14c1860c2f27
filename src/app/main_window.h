// The main window: the banner and the six pages in one page control.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/page_controls.h"
#include "app/reminder.h"

class QMenu;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace ostrel {

class CreditLabels;
class JobControl;
struct QuitRequest;
class SkinTab;
struct SettingsSnapshot;

class TF_MainForm : public QMainWindow {
    Q_OBJECT

  public:
    explicit TF_MainForm(QWidget* parent = nullptr);
    ~TF_MainForm() override;

    // Builds the catalogue, shows the reminder when drawn, prepares the
    // batch list and grid, and checks the tool set. False when a tool is
    // missing: the program is ending and nothing will be saved.
    bool FormCreate(const ReminderSources& reminder);
    // Fills the skin list and applies the saved skin (first show only).
    void FormShow();

    // Where the close learns about running work (null: nothing runs) and
    // where it asks for the program to end once that work has stopped.
    void SetJobControl(JobControl* jobs, QuitRequest* quit) {
        jobs_ = jobs;
        quit_ = quit;
    }
    // What lists and applies the skins when the window is first shown.
    void SetSkinTab(SkinTab* skins) { skins_ = skins; }
    // The snapshot of vorn.ini the close captures and saves (null: the
    // close writes no vorn.ini).
    void SetSettings(SettingsSnapshot* settings) { settings_ = settings; }
    // The tool check failed: closing saves nothing.
    bool Terminating() const { return terminating_; }
    // The window was closed for good: the program ends, even when that
    // happened before its main loop ran.
    bool Closed() const { return closed_; }

    // Rebuilds the translator credits after a skin was applied.
    void RebuildCreditLabels();

    // The About page's translator credits.
    CreditLabels& Credits() { return *credits_; }

    // Typed handles to every control of the window, lent to whoever drives them.
    const MainFormControls& Controls() const { return controls_; }
    MainFormControls& Controls() { return controls_; }

    QTabWidget* PC_Principal() const { return pages_; }
    QMenu* PopupMenu1() const { return popupMenu_; }
    QTextEdit* RE_Debug() const { return debugView_; }
    QTimer* Timer_PetitsPoints() const { return dotsTimer_; }
    QTimer* Timer_RefreshStringGrid() const { return gridTimer_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // What the close does; true when the window may close now.
    bool FormClose();
    // vorn.ini and our own settings file, from the controls.
    void SaveAllSettings();

    MainFormControls controls_;
    std::unique_ptr<CreditLabels> credits_;
    QTabWidget* pages_;
    QMenu* popupMenu_;
    QTextEdit* debugView_;
    QTimer* dotsTimer_;
    QTimer* gridTimer_;
    JobControl* jobs_ = nullptr;
    QuitRequest* quit_ = nullptr;
    SkinTab* skins_ = nullptr;
    SettingsSnapshot* settings_ = nullptr;
    bool terminating_ = false;
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace ostrel
