#include "app/job_pages.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

#include "app/page_drops.h"

namespace ostrel {

JobPages::JobPages(QWidget& mainForm)
    : compression_(new SingleJobPage(mainForm, kCompressionPage)),
      decompression_(new SingleJobPage(mainForm, kDecompressionPage)),
      drops_(new PageDrops(mainForm, *this)) {
    // Alt+G, Alt+P and Alt+S press the Go, Pause and Stop buttons of the page
    // shown, anywhere in the main window.
    const std::pair<const char*, JobButton> keys[] = {
        {"Alt+G", JobButton::kGo}, {"Alt+P", JobButton::kPause}, {"Alt+S", JobButton::kStop}};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &mainForm);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &mainForm,
                         [this, &mainForm, button = button] {
                             const auto* pages = mainForm.findChild<QTabWidget*>("PC_Principal");
                             if (SingleJobPage* page =
                                     PageShown(pages != nullptr ? pages->currentIndex() : -1)) {
                                 page->PressButton(button);
                             }
                         });
    }
}

SingleJobPage* JobPages::PageShown(int index) const {
    switch (index) {
        case 0:
            return compression_;
        case 1:
            return decompression_;
        default:
            return nullptr;
    }
}

}  // namespace ostrel
