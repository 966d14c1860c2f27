#include "app/job_pages.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

#include "app/batch_page.h"
#include "app/main_window.h"
#include "app/page_drops.h"

namespace ostrel {

JobPages::JobPages(TF_MainForm& mainForm, JobWindows windows, QuitRequest& quit)
    : mainForm_(mainForm),
      compression_(new SingleJobPage(mainForm, mainForm.Controls(), true, windows, quit)),
      decompression_(new SingleJobPage(mainForm, mainForm.Controls(), false, windows, quit)),
      drops_(new PageDrops(mainForm, mainForm.Controls(), *this)) {
    // Alt+G, Alt+P and Alt+S press the Go, Pause and Stop buttons of the page
    // shown, anywhere in the main window.
    const std::pair<const char*, JobButton> keys[] = {
        {"Alt+G", JobButton::kGo}, {"Alt+P", JobButton::kPause}, {"Alt+S", JobButton::kStop}};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &mainForm);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &mainForm, [this, button = button] {
            if (SingleJobPage* page = PageShown()) {
                page->PressButton(button);
            } else if (batch_ != nullptr && mainForm_.Controls().pages->currentIndex() ==
                                                static_cast<int>(MainPage::kBatch)) {
                batch_->PressButton(button == JobButton::kGo      ? BatchButton::kGo
                                    : button == JobButton::kPause ? BatchButton::kPause
                                                                  : BatchButton::kStop);
            }
        });
    }
}

void JobPages::LeaveJobsRunning() {
    compression_->LeaveRunning();
    decompression_->LeaveRunning();
    if (batch_ != nullptr) {
        batch_->LeaveRunning();
    }
}

bool JobPages::BatchTaskActive(int index) const {
    return batch_ != nullptr && index == 0 && batch_->Run().Running();
}

void JobPages::StopBatch() {
    if (batch_ != nullptr) {
        batch_->Stop();
    }
}

SingleJobPage* JobPages::PageShown() const {
    switch (static_cast<MainPage>(mainForm_.Controls().pages->currentIndex())) {
        case MainPage::kCompression:
            return compression_;
        case MainPage::kDecompression:
            return decompression_;
        default:
            return nullptr;
    }
}

}  // namespace ostrel
