#include "app/main_window.h"

#include <QTabWidget>
#include <array>

#include "engine/tool_set.h"
#include "i18n/catalogue.h"

namespace ostrel {

namespace {

struct Page {
    const char* name;
    int slot;
};

constexpr std::array<Page, 6> kPages = {{{"TS_Compression", 0},
                                         {"TS_Decompression", 51},
                                         {"TS_Lots", 71},
                                         {"TS_Options", 4},
                                         {"TS_Apropos", 50},
                                         {"TS_InfoSys", 27}}};

}  // namespace

TF_MainForm::TF_MainForm(QWidget* parent) : QMainWindow(parent), pages_(new QTabWidget(this)) {
    setObjectName("F_MainForm");
    setWindowTitle(" Ostrel ");
    pages_->setObjectName("PC_Principal");
    for (const Page& page : kPages) {
        auto* sheet = new QWidget(pages_);
        sheet->setObjectName(page.name);
        pages_->addTab(sheet, QString());
    }
    setCentralWidget(pages_);
    resize(640, 520);
}

bool TF_MainForm::FormCreate() {
    BuildCatalogue();
    for (int i = 0; i < static_cast<int>(kPages.size()); ++i) {
        pages_->setTabText(i, QString::fromStdString(CatalogueText(kPages[i].slot)));
    }
    return CheckToolSet();
}

}  // namespace ostrel
