#include "app/batch/page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <ctime>

#include "app/batch/files.h"
#include "app/job_control.h"
#include "app/options/values.h"
#include "app/skelda_output_window.h"
#include "batch/batch_list.h"
#include "batch/widgets/detached_grid_window.h"
#include "batch/widgets/results_grid.h"
#include "devices/widgets/cpu_meter_window.h"
#include "engine/console_runner.h"
#include "engine/formats.h"
#include "engine/ui_bridge.h"
#include "engine/widgets/control_targets.h"
#include "engine/widgets/result_window.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/program_paths.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/ratio_pie.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

// The path column is never narrower, so that a file name still shows.
constexpr int kNarrowestPathColumn = 90;

// The Skelda window's text view while a batch starts; the mouse grows it later.
constexpr int kSkeldaViewHeight = 72;

int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace

BatchPage::BatchPage(QWidget& mainForm, MainFormControls& controls, BatchWindows windows,
                     QuitRequest& quit)
    : QObject(nullptr),
      form_(mainForm),
      controls_(controls),
      page_(controls.batch),
      windows_(windows),
      files_(std::make_unique<BatchFiles>(mainForm, controls, *windows.wait, *windows.fichiers)) {
    BatchEnvironment environment;
    environment.options = [this] { return ReadJobOptions(controls_.options); };
    environment.makeRunner = [this](tache& job) {
        RunnerSettings settings;
        settings.directMode = ReadJobOptions(controls_.options).tool.directMode;
        // The tools work in our data folder: Skelda's scan report needs a
        // folder we can write.
        settings.scanFolder = DataFolder();
        return std::make_unique<LanceConsole>(job, ApplicationBridge(), settings);
    };
    environment.pathsInUse = [this] {
        return pathsInUse_ ? pathsInUse_() : std::vector<std::string>{};
    };
    environment.pendingQuit = [&quit] { return quit.Due(); };
    environment.clearPendingQuit = [&quit] { quit.pending = false; };
    environment.now = &Now;
    BatchView& view = *this;
    run_ = std::make_unique<BatchRun>(view, std::move(environment));

    // The grids outlive the page at shutdown: a late paint finds no task.
    const auto taskOfRow = [self = QPointer<BatchPage>(this)](int row) {
        return self ? self->run_->TaskOfRow(row) : BatchRun::RowTask{};
    };
    const auto colour = [this](int index) { return SkinColour(index); };
    painter_ = new ResultsGridPainter(taskOfRow, colour, &Now, page_.results);
    page_.results->setItemDelegate(painter_);
    if (windows_.detach != nullptr) {
        windows_.detach->ShowRowsOf(page_.results->model());
        QTableView* detached = windows_.detach->SG_Lots_Detach();
        detachPainter_ = new ResultsGridPainter(taskOfRow, colour, &Now, detached);
        detached->setItemDelegate(detachPainter_);
    }

    connect(page_.go, &PictureButton::clicked, this, &BatchPage::Go);
    connect(page_.pause, &PictureButton::clicked, this, &BatchPage::Pause);
    connect(page_.stop, &PictureButton::clicked, this, &BatchPage::Stop);
    connect(page_.priority, &QComboBox::activated, this,
            [this](int position) { run_->ChangePriority(position); });
    connect(controls_.gridTimer, &QTimer::timeout, this, [this] { run_->Tick(); });
    // A header text changed (a language was applied): no header is ever cut.
    connect(page_.results, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->row() == 0) {
            FitColumns(false);
        }
    });
    page_.results->viewport()->installEventFilter(this);
    FitColumns(false);
}

BatchPage::~BatchPage() {
    // Tasks still running stop while the page's displays are alive.
    run_.reset();
}

bool BatchPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_.results->viewport() && event->type() == QEvent::Resize) {
        StretchPathColumn();
    } else if (watched == page_.results->viewport() &&
               event->type() == QEvent::MouseButtonDblClick && windows_.detach != nullptr) {
        TF_Detach& detach = *windows_.detach;
        const QWidget* main = form_.window();
        detach.move(main->x() + (main->width() - detach.width()) / 2,
                    main->y() + (main->height() - detach.height()) / 2);
        detach.show();
        detach.raise();
        return true;
    }
    return false;
}

void BatchPage::SetPathsInUse(std::function<std::vector<std::string>()> paths) {
    pathsInUse_ = std::move(paths);
}

QPixmap BatchPage::Picture(const char* holder) const {
    return windows_.skin != nullptr ? windows_.skin->Picture(holder) : BuiltInPicture(holder);
}

QColor BatchPage::SkinColour(int index) const {
    if (windows_.skin != nullptr) {
        const QColor colour = windows_.skin->Colour(index);
        if (colour.isValid()) {
            return colour;
        }
    }
    switch (index) {
        case 3:
            return QColor(0xFF, 0xFF, 0x00);
        case 4:
            return QColor(0xA6, 0xCA, 0xF0);
        case 5:
            return QApplication::palette().color(QPalette::Button);
        default:
            return QColor(Qt::white);
    }
}

BatchChoices BatchPage::ReadChoices() const {
    BatchChoices choices;
    const BatchList& list = files_->List();
    choices.listCount = list.Count();
    choices.inputs = list.CheckedPaths();
    choices.outputFolder = QFile::encodeName(page_.outputFolder.edit->text()).toStdString();
    choices.formatPosition = page_.format->currentIndex();
    choices.level = page_.level->value();
    choices.tasksPosition = page_.tasks->currentIndex();
    choices.priorityPosition = page_.priority->currentIndex();
    return choices;
}

bool BatchPage::DeleteInputsTicked() const {
    return page_.deleteInputs->isChecked();
}

bool BatchPage::ScreenSaverTicked() const {
    return page_.screenSaver->isChecked();
}

int BatchPage::AfterPosition() const {
    return page_.after->currentIndex();
}

void BatchPage::Go() {
    if (!page_.go->isEnabledTo(&form_) || run_->Running() || files_->Searching()) {
        return;
    }
    stopRequested_ = false;
    run_->Go(ReadChoices());
}

void BatchPage::Pause() {
    run_->PauseAll();
}

bool BatchPage::Stop() {
    // Set first: a stop of tasks that were all waiting closes the batch at once.
    const bool before = stopRequested_;
    stopRequested_ = before || run_->Running();
    if (!run_->StopAll()) {
        stopRequested_ = before;
        return false;
    }
    return true;
}

void BatchPage::PressButton(BatchButton button) {
    switch (button) {
        case BatchButton::kGo:
            if (page_.go->isEnabledTo(&form_)) {
                Go();
            }
            break;
        case BatchButton::kPause:
            if (page_.pause->isEnabledTo(&form_)) {
                Pause();
            }
            break;
        case BatchButton::kStop:
            if (page_.stop->isEnabledTo(&form_)) {
                Stop();
            }
            break;
    }
}

void BatchPage::Drop(const QStringList& paths, QPoint globalPos) {
    files_->Drop(paths, globalPos);
}

int BatchPage::ActiveTaskCount() const {
    return run_->ActiveTasks();
}

void BatchPage::SetOutputFolder(const std::string& text) {
    page_.outputFolder.edit->setText(QFile::decodeName(QByteArray::fromStdString(text)));
}

void BatchPage::SetPriorityPosition(int position) {
    page_.priority->setCurrentIndex(position);
}

void BatchPage::SetRowCount(int rows) {
    page_.results->setRowCount(rows);
}

void BatchPage::SetRow(int row, const RowTexts& texts, const std::string& hint) {
    QTableWidget* grid = page_.results;
    if (row >= grid->rowCount()) {
        return;
    }
    const QString tip = QString::fromStdString(hint);
    for (int column = 0; column < kGridColumns; ++column) {
        QTableWidgetItem* item = grid->item(row, column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            grid->setItem(row, column, item);
        }
        item->setText(QString::fromStdString(texts[static_cast<std::size_t>(column)]));
        item->setToolTip(tip);
    }
}

void BatchPage::FitColumns(bool lastRowsOnly) {
    QTableWidget* grid = page_.results;
    const auto widthOf = [this, grid](int row, int column) {
        const QTableWidgetItem* item = grid->item(row, column);
        return item != nullptr ? painter_->TextWidth(item->text()) : 0;
    };
    fitted_ = ostrel::FitColumns(widthOf, grid->rowCount(), lastRowsOnly);
    pathHeader_ = std::max(widthOf(0, 0) + 4, kNarrowestPathColumn);
    // Columns fitted over the last rows never narrow what earlier rows needed.
    for (int column = 1; column < kGridColumns; ++column) {
        int width = fitted_[static_cast<std::size_t>(column)];
        if (lastRowsOnly && column != 1) {
            width = std::max(width, grid->columnWidth(column));
        }
        grid->setColumnWidth(column, width);
    }
    StretchPathColumn();
}

void BatchPage::StretchPathColumn() {
    if (fitted_.empty()) {
        return;
    }
    QTableWidget* grid = page_.results;
    int others = 0;
    for (int column = 1; column < kGridColumns; ++column) {
        others += grid->columnWidth(column);
    }
    // The path column gives way first (its paths show their end), but never
    // below its header.
    const int room = grid->viewport()->width() - others;
    grid->setColumnWidth(0, std::max(pathHeader_, room));
}

void BatchPage::WidenRemainingColumn() {
    QTableWidget* grid = page_.results;
    const int64_t now = Now();
    for (int row = 1; row < grid->rowCount(); ++row) {
        const BatchRun::RowTask task = run_->TaskOfRow(row);
        if (!task.present) {
            continue;
        }
        const QString text = QString::fromStdString(LiveRemainingText(task.live, now));
        const int width = painter_->TextWidth(text);
        if (grid->columnWidth(3) < width) {
            grid->setColumnWidth(3, width + 2);
            StretchPathColumn();
        }
    }
}

void BatchPage::ShowNewestRows() {
    if (windows_.detach != nullptr && windows_.detach->isVisible()) {
        windows_.detach->SG_Lots_Detach()->scrollToBottom();
    }
    if (page_.results->rowCount() > 4) {
        page_.results->scrollToBottom();
    }
}

void BatchPage::SetBatchScrollBars(bool running) {
    page_.results->setHorizontalScrollBarPolicy(running ? Qt::ScrollBarAlwaysOff
                                                        : Qt::ScrollBarAsNeeded);
}

void BatchPage::ShowProgress(int64_t progress, int64_t maximum) {
    page_.total->SetProgress(maximum > 0 ? static_cast<int>(progress * 100 / maximum) : 0);
    WidenRemainingColumn();
    page_.results->viewport()->update();
    if (windows_.detach != nullptr) {
        windows_.detach->SG_Lots_Detach()->viewport()->update();
    }
}

void BatchPage::SetGoEnabled(bool enabled) {
    page_.go->SetPicture(Picture(enabled ? "PNGBatcher" : "PNGBatchG"));
    page_.go->repaint();
    page_.go->setEnabled(enabled);
    if (!enabled) {
        QApplication::processEvents();
    }
}

void BatchPage::SetPauseStopEnabled(bool enabled) {
    page_.pause->SetPicture(Picture(enabled ? "PNGPause" : "PNGPauseG"));
    page_.stop->SetPicture(Picture(enabled ? "PNGStop" : "PNGStopG"));
    page_.pause->setEnabled(enabled);
    page_.stop->setEnabled(enabled);
    page_.pause->repaint();
    page_.stop->repaint();
}

void BatchPage::SetPauseEnabled(bool enabled) {
    page_.pause->SetPicture(Picture(enabled ? "PNGPause" : "PNGPauseG"));
    page_.pause->setEnabled(enabled);
    page_.pause->repaint();
}

void BatchPage::SetPauseLook(bool pause) {
    page_.pause->SetCaption(
        QString::fromStdString(CatalogueText(pause ? Msg::kPause : Msg::kPlay)));
    if (page_.pause->isEnabled()) {
        page_.pause->SetPicture(Picture(pause ? "PNGPause" : "PNGPlay"));
    }
    page_.pause->repaint();
}

void BatchPage::SetRefreshTimer(bool on) {
    if (on) {
        controls_.gridTimer->start();
    } else {
        controls_.gridTimer->stop();
    }
}

void BatchPage::BindDisplays(tache& job) {
    if (!outputView_) {
        outputView_ = std::make_unique<TextViewTarget>(controls_.debugView);
    }
    job.outputView = outputView_.get();
    if (windows_.skelda != nullptr) {
        if (!skeldaWindow_) {
            skeldaWindow_ = std::make_unique<WindowControlTarget>(windows_.skelda);
            skeldaView_ = std::make_unique<TextViewTarget>(windows_.skelda->RE_Skelda());
        }
        job.skeldaWindow = skeldaWindow_.get();
        job.skeldaView = skeldaView_.get();
    }
}

void BatchPage::PrepareSkeldaWindow() {
    TF_Skelda* skelda = windows_.skelda;
    if (skelda == nullptr) {
        return;
    }
    skelda->RE_Skelda()->clear();
    skelda->RE_Skelda()->setFixedHeight(kSkeldaViewHeight);
    skelda->PlaceBeside(*form_.window(), controls_.banner.Area());
}

void BatchPage::HideSkeldaWindow() {
    if (windows_.skelda != nullptr) {
        windows_.skelda->hide();
    }
}

// The CPU meter's slots are shared with the single-file pages' jobs: a task
// takes whichever is free and at its end empties only the one it holds.
void BatchPage::MeterTake(const tache& job) {
    if (TF_VUMeter* meter = windows_.meter) {
        meter->FollowInFreeSlot(job);
    }
}

void BatchPage::MeterFree(const tache& job) {
    if (TF_VUMeter* meter = windows_.meter) {
        meter->Release(job);
    }
}

void BatchPage::ShowSummary(const std::string& names, const std::string& values) {
    if (windows_.results != nullptr) {
        ShowResultsWindow(*windows_.results, names, values, form_.window());
    }
}

}  // namespace ostrel
