#include "app/batch/files.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <ctime>

#include "app/job_pages/drops.h"
#include "batch/batch_list.h"
#include "batch/extension_filter.h"
#include "batch/file_search_thread.h"
#include "batch/list_file.h"
#include "batch/widgets/detached_list_window.h"
#include "batch/widgets/wait_window.h"
#include "engine/ui_bridge.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"
#include "ui/shown_path.h"
#include "ui/widgets/file_dialogs.h"

namespace ostrel {

namespace {

// An error-free search closes its window by itself after this pause.
constexpr int kQuietEndMs = 250;

QString Replaced(QString text, const QString& mark, const QString& value) {
    return text.replace(mark, value);
}

std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool Under(const QWidget* widget, QPoint globalPos) {
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(globalPos);
}

TypeFilter TypesOf(const BatchPageControls& page) {
    return {page.iso->isChecked(), page.cso->isChecked(), page.dax->isChecked(),
            page.jso->isChecked()};
}

}  // namespace

BatchFiles::BatchFiles(QWidget& mainForm, MainFormControls& controls, TF_Wait& wait,
                       TF_Fichiers& fichiers)
    : QObject(nullptr),
      form_(mainForm),
      controls_(controls),
      page_(controls.batch),
      wait_(wait),
      fichiers_(fichiers),
      list_(new BatchList(controls.batch.files)),
      subfolders_(std::make_shared<std::atomic<bool>>(controls.batch.subfolders->isChecked())) {
    page_.files->setModel(list_);
    connect(page_.addFiles, &QToolButton::clicked, this, &BatchFiles::AddFiles);
    connect(page_.addFolder, &QToolButton::clicked, this, &BatchFiles::AddFolder);
    connect(page_.chooseFolder, &QToolButton::clicked, this, &BatchFiles::ChooseOutputFolder);
    connect(page_.checkAll, &QAction::triggered, list_, [this] { list_->SetAllChecked(true); });
    connect(page_.checkNone, &QAction::triggered, list_, [this] { list_->SetAllChecked(false); });
    connect(page_.deleteAll, &QAction::triggered, list_, [this] { list_->Clear(); });
    connect(page_.sortByName, &QAction::triggered, list_, [this] { list_->SortByName(); });
    connect(page_.sortBySize, &QAction::triggered, this, &BatchFiles::SortBySize);
    connect(page_.saveList, &QAction::triggered, this, &BatchFiles::SaveList);
    // The search reads the box on its own thread: it gets a copy kept in step.
    connect(page_.subfolders, &QCheckBox::toggled, this,
            [flag = subfolders_](bool on) { flag->store(on); });

    // The main window's hot keys Ctrl+O, Ctrl+D and Ctrl+S press the buttons above.

    connect(controls_.dotsTimer, &QTimer::timeout, this, &BatchFiles::AnimateWait);
    connect(&wait_, &TF_Wait::okPressed, this, &BatchFiles::CloseWaitWindow);
    connect(&fichiers_, &TF_Fichiers::closing, this, &BatchFiles::Reattach);
    wait_.Label2()->setTextFormat(Qt::PlainText);
    if ((filesRow_ = qobject_cast<QBoxLayout*>(page_.scroll->parentWidget()->layout()))) {
        filesIndex_ = filesRow_->indexOf(page_.scroll);
    }
    // A double click anywhere on the list or its box detaches it.
    page_.files->viewport()->installEventFilter(this);
    page_.scroll->viewport()->installEventFilter(this);
}

BatchFiles::~BatchFiles() = default;

bool BatchFiles::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == page_.files->viewport() || watched == page_.scroll->viewport())) {
        Detach();
        return true;
    }
    return false;
}

void BatchFiles::PrepareWaitWindow() {
    wait_.ListBox1()->clear();
    wait_.Panel1()->hide();
    wait_.GroupBox1()->show();
    shown_.Set("");
}

void BatchFiles::AddFiles() {
    if (Searching()) {
        return;
    }
    PrepareWaitWindow();
    const DialogFilterTexts texts = DialogFilter(TypesOf(page_));
    const QString description = QString::fromStdString(texts.description);
    const QString title =
        Replaced(QString::fromStdString(CatalogueText(Msg::kChooseFilesTitle)), "µ", description);
    const QString filter = Replaced(
        Replaced(QString::fromStdString(CatalogueText(Msg::kChooseFilesFilter)), "µ", description),
        "#", QString::fromStdString(texts.patterns));
    const QString folder = controls_.options.backToFolder->isChecked()
                               ? controls_.options.isoFolder.edit->text()
                               : QString();
    const DialogChoice chosen = RunOpenDialog(form_.window(), title, filter, folder, true);
    if (chosen.result == 0) {
        return;
    }
    std::vector<std::string> paths;
    for (const QString& path : chosen.files) {
        paths.push_back(Bytes(path));
    }
    StartSearch(SearchMode::kFiles, std::move(paths));
}

void BatchFiles::AddFolder() {
    if (Searching()) {
        return;
    }
    const std::optional<QString> folder = BrowseForFolder(
        form_.window(), QString::fromStdString(CatalogueText(Msg::kChooseFolderTitle)));
    if (!folder) {
        return;
    }
    PrepareWaitWindow();
    StartSearch(SearchMode::kFolder, {Bytes(*folder)});
}

void BatchFiles::ChooseOutputFolder() {
    // The dialog opens on the folder already given.
    if (const std::optional<QString> folder =
            BrowseForFolder(form_.window(), QString(), page_.outputFolder.edit->text())) {
        page_.outputFolder.edit->setText(*folder);
    }
}

void BatchFiles::Drop(const QStringList& paths, QPoint globalPos) {
    if (Searching()) {
        return;
    }
    PrepareWaitWindow();
    if (!Under(page_.outputFolder.edit, globalPos)) {
        std::vector<std::string> items;
        for (const QString& path : paths) {
            items.push_back(Bytes(path));
        }
        if (!items.empty()) {
            StartSearch(SearchMode::kDropped, std::move(items));
        }
        return;
    }
    if (paths.isEmpty()) {
        return;
    }
    const QString item = paths.last();
    if (QFile::decodeName(QFile::encodeName(item)) != item) {
        ShowNotice(CatalogueText(Msg::kPathNotEightBit) + ShownPath(item).toStdString() + "\n");
        return;
    }
    page_.outputFolder.edit->setText(FolderOfDroppedItem(item));
}

void BatchFiles::StartSearch(SearchMode mode, std::vector<std::string> paths) {
    form_.setEnabled(false);
    wait_.adjustSize();
    const QWidget* main = form_.window();
    wait_.move(main->x() + (main->width() - wait_.width()) / 2,
               main->y() + (main->height() - wait_.height()) / 2);
    SearchRequest request;
    request.mode = mode;
    request.paths = std::move(paths);
    request.extensions = SearchExtensions(TypesOf(page_));
    request.subfolders = [flag = subfolders_] { return flag->load(); };
    T_ChercheIso::Handlers handlers;
    handlers.found = [this](std::vector<std::string>& found) { list_->Append(found); };
    handlers.problems = [this](std::vector<SearchProblem>& problems) {
        for (const SearchProblem& problem : problems) {
            wait_.ListBox1()->addItem(QString::fromStdString(ProblemLine(problem)));
        }
    };
    handlers.finished = [this](const SearchCounts&) { SearchEnded(); };
    waiting_ = true;
    search_ = std::make_unique<T_ChercheIso>(std::move(request), shown_, ApplicationBridge(),
                                             std::move(handlers));
    search_->Start();
    wait_.raise();
    controls_.dotsTimer->start();
}

void BatchFiles::AnimateWait() {
    wait_.show();
    wait_.Label2()->setText(ShownPath(QString::fromStdString(shown_.Get())));
    static const char* const kDots[] = {"", ".", "..", "..."};
    wait_.setWindowTitle(QString::fromStdString(CatalogueText(Msg::kPleaseWait)) + kDots[dots_]);
    dots_ = (dots_ + 1) % 4;
}

void BatchFiles::SearchEnded() {
    controls_.dotsTimer->stop();
    search_.reset();
    const QString finished = QString::fromStdString(CatalogueText(Msg::kSearchFinished));
    wait_.Label2()->setText(finished);
    wait_.setWindowTitle(" " + finished);
    wait_.GroupBox1()->hide();
    wait_.Panel1()->show();
    if (wait_.ListBox1()->count() > 0) {
        wait_.adjustSize();
        wait_.show();
        wait_.raise();
        return;  // the user reads the lines, then presses OK
    }
    QTimer::singleShot(kQuietEndMs, this, &BatchFiles::CloseWaitWindow);
}

void BatchFiles::CloseWaitWindow() {
    if (!waiting_ || search_) {
        return;
    }
    waiting_ = false;
    wait_.hide();
    wait_.Panel1()->hide();
    form_.setEnabled(true);
    form_.activateWindow();
    emit searchClosed();
}

void BatchFiles::SortBySize() {
    list_->SortBySize([](const std::string& path) { return GetFileSize64(path); });
}

void BatchFiles::SaveList() {
    const std::optional<std::string> saved =
        SaveBatchList(list_->Paths(), DataFolder(), std::time(nullptr));
    if (saved) {
        ShowNotice(CatalogueText(Msg::kListSaved) + *saved + "\n");
    }
}

void BatchFiles::Detach() {
    QScrollArea* scroll = page_.scroll;
    if (scroll->parentWidget() != &fichiers_) {
        // The page keeps the list's place empty, so that nothing beside it
        // spreads over it.
        if (filesRow_ != nullptr && gap_ == nullptr) {
            gap_ = new QWidget(scroll->parentWidget());
            gap_->setObjectName("SB_Lots_Place");
            gap_->setMinimumSize(scroll->minimumSize());
            gap_->setSizePolicy(scroll->sizePolicy());
            filesRow_->insertWidget(filesIndex_, gap_, 1);
        }
        fichiers_.layout()->addWidget(scroll);
        scroll->show();
        const QWidget* main = form_.window();
        fichiers_.move(main->x() + (main->width() - fichiers_.width()) / 2,
                       main->y() + (main->height() - fichiers_.height()) / 2);
    }
    fichiers_.show();
    fichiers_.raise();
}

void BatchFiles::Reattach() {
    QScrollArea* scroll = page_.scroll;
    if (scroll->parentWidget() == &fichiers_ && filesRow_ != nullptr) {
        if (gap_ != nullptr) {
            filesRow_->removeWidget(gap_);
            delete gap_;
            gap_ = nullptr;
        }
        filesRow_->insertWidget(filesIndex_, scroll, 1);
        scroll->show();
    }
}

}  // namespace ostrel
