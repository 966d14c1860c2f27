#include "app/desktop_presence.h"

#include <QApplication>
#include <QCheckBox>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "app/batch/page.h"
#include "app/command_line_file.h"
#include "app/job_pages/pair.h"
#include "engine/console_runner.h"
#include "engine/job_result.h"
#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/paths.h"
#include "ui/widgets/gauge.h"

namespace ostrel {

namespace {

// The title and the launcher follow the gauges, which move at most this often.
constexpr int kProgressRefreshMs = 500;

// Who holds the sleep lock and sends the notifications, as the desktop shows it.
constexpr char kProgramName[] = "Ostrel";

// The fields of the title's list of work names.
constexpr int kCompressionName = 0;
constexpr int kDecompressionName = 1;
constexpr int kBatchName = 2;

struct Work {
    int name;
    int percent;
};

// A page's job counts from its Go until its tool has ended; it is at work
// (holding off sleep) unless paused or stopped. Its runner sets it Running
// only once begun.
bool Shown(const SingleJobPage& page) {
    return page.Runner() != nullptr && page.Job()->state.load() != kStateStopped;
}

bool Working(const SingleJobPage& page) {
    if (page.Runner() == nullptr) {
        return false;
    }
    const int state = page.Job()->state.load();
    return state == kStateCreated || state == kStateRunning;
}

std::string Trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed().toStdString();
}

// "Task cancelled by user", without the lines around it.
std::string CancelledTitle() {
    return Trimmed(CatalogueText(Msg::kTaskCancelled));
}

}  // namespace

DesktopPresence::DesktopPresence(QWidget& mainForm, MainFormControls& controls, JobPages& jobs,
                                 BatchPage& batch, DesktopBuses buses)
    : QObject(nullptr),
      form_(mainForm),
      controls_(controls),
      jobs_(jobs),
      batch_(batch),
      restTitle_(mainForm.windowTitle()),
      notifications_(buses.session),
      launcher_(buses.session, QString("application://") + kApplicationId + ".desktop"),
      inhibitor_(buses, kProgramName) {
    progressTimer_.setInterval(kProgressRefreshMs);
    connect(&progressTimer_, &QTimer::timeout, this, &DesktopPresence::ShowProgress);
    for (SingleJobPage* page : {&jobs_.Compression(), &jobs_.Decompression()}) {
        connect(page, &SingleJobPage::workChanged, this, &DesktopPresence::WorkChanged);
        connect(page, &SingleJobPage::jobEnded, this, &DesktopPresence::WorkChanged);
        connect(page, &SingleJobPage::jobOutcome, this, &DesktopPresence::JobEnded);
    }
    connect(&batch_, &BatchPage::workChanged, this, &DesktopPresence::WorkChanged);
    connect(&batch_, &BatchPage::batchOutcome, this, &DesktopPresence::BatchEnding);
    connect(&batch_, &BatchPage::batchEnded, this, &DesktopPresence::BatchClosed);
    connect(&notifications_, &DesktopNotifications::actionInvoked, this,
            &DesktopPresence::RaiseWindow);
}

DesktopPresence::~DesktopPresence() {
    // The work is left or gone: the launcher shows no progress of it.
    launcher_.Clear();
}

void DesktopPresence::WorkChanged() {
    const bool batchWorking = !batchEnding_ && batch_.Run().WorkingTasks() > 0;
    bool working = batchWorking;
    for (const SingleJobPage* page : {&jobs_.Compression(), &jobs_.Decompression()}) {
        working = working || Working(*page);
    }
    if (working) {
        inhibitor_.Hold(QString::fromStdString(CatalogueText(Msg::kSleepInhibitReason)));
    } else {
        inhibitor_.Release();
    }
    ShowProgress();
}

void DesktopPresence::ShowProgress() {
    std::vector<Work> works;
    if (Shown(jobs_.Compression())) {
        works.push_back({kCompressionName, controls_.compression.job.gauge->Progress()});
    }
    if (Shown(jobs_.Decompression())) {
        works.push_back({kDecompressionName, controls_.decompression.job.gauge->Progress()});
    }
    if (batch_.Run().Running() && !batchEnding_) {
        works.push_back({kBatchName, controls_.batch.total->Progress()});
    }
    if (works.empty()) {
        progressTimer_.stop();
        form_.setWindowTitle(restTitle_);
        launcher_.Clear();
        return;
    }
    if (!progressTimer_.isActive()) {
        progressTimer_.start();
    }
    const std::string names = CatalogueText(Msg::kWorkNames);
    QStringList parts;
    int least = 100;
    for (const Work& work : works) {
        parts << QString("%1 % - %2")
                     .arg(work.percent)
                     .arg(QString::fromStdString(ListField(names, work.name)));
        least = std::min(least, work.percent);
    }
    form_.setWindowTitle(parts.join(", ") + " - " + restTitle_.trimmed());
    // The launcher has room for one value: the work that has the longest to go.
    launcher_.ShowProgress(least);
}

void DesktopPresence::JobEnded(const JobOutcome& outcome) {
    std::string title;
    std::string body;
    switch (outcome.outcome) {
        case WorkOutcome::kCompleted:
            title = CatalogueText(outcome.compression ? Msg::kCompressionCompleted
                                                      : Msg::kDecompressionCompleted);
            body = FileNameOf(outcome.outputPath) + " - " + FormatOneDecimal(outcome.ratio) +
                   " % - " + FormatDuration(outcome.elapsedSeconds);
            break;
        case WorkOutcome::kFailed:
            title = CatalogueText(outcome.compression ? Msg::kCompressionFailed
                                                      : Msg::kDecompressionFailed);
            body = outcome.reason;
            break;
        case WorkOutcome::kStopped:
            title = CancelledTitle();
            body = FileNameOf(outcome.outputPath);
            break;
    }
    Notify(title, body);
}

void DesktopPresence::BatchEnding(const BatchOutcome& outcome) {
    batchEnding_ = true;
    WorkChanged();
    const BatchTotals& totals = outcome.totals;
    Notify(outcome.stopped ? CancelledTitle() : CatalogueText(Msg::kBatchCompleted),
           std::to_string(totals.processed) + " / " + std::to_string(totals.taskCount) + " - " +
               FormatDuration(std::max<int64_t>(totals.endTime - totals.startTime, 0)));
}

void DesktopPresence::BatchClosed() {
    batchEnding_ = false;
    WorkChanged();
}

void DesktopPresence::Notify(const std::string& title, const std::string& body) {
    // Someone looking at one of our windows sees the end there.
    if (!controls_.options.notifyInBackground->isChecked() ||
        QApplication::activeWindow() != nullptr) {
        return;
    }
    DesktopNotice notice;
    notice.appName = kProgramName;
    notice.icon = ApplicationIconName();
    notice.title = QString::fromStdString(title);
    notice.body = QString::fromStdString(body);
    notice.actionLabel = QString::fromStdString(CatalogueText(Msg::kShowWindow));
    notice.desktopEntry = kApplicationId;
    notifications_.Send(notice);
}

void DesktopPresence::RaiseWindow() {
    QWidget& window = *form_.window();
    if (window.isMinimized()) {
        window.showNormal();
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace ostrel
