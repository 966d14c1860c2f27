#include "devices/widgets/system_page.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <cmath>

#include "devices/system_report.h"
#include "devices/widgets/drive_cell_painter.h"
#include "engine/ui_bridge.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/unique_fd.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

constexpr int kHeaderColour = 5;
constexpr int kCellColour = 6;
constexpr int kTextMargin = 8;

}  // namespace

// One worker thread; `cancel` and `wake` end a report tool early.
struct SystemPage::Worker {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    UniqueFd wake{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
    std::thread thread;

    void Stop() {
        cancel = true;
        if (wake.valid()) {
            const uint64_t one = 1;
            (void)!::write(wake.get(), &one, sizeof one);
        }
        if (thread.joinable()) {
            thread.join();
        }
    }
};

SystemPage::SystemPage(SystemPageControls controls, QTabWidget& pages, const TF_Skin* skin,
                       SystemPageSources sources)
    : controls_(controls), skin_(skin), sources_(std::move(sources)) {
    controls_.drives->setItemDelegate(new DriveCellPainter(
        [skin = skin_](bool headerRow) {
            return skin != nullptr ? skin->Colour(headerRow ? kHeaderColour : kCellColour)
                                   : QColor();
        },
        Qt::ElideRight, controls_.drives));
    connect(&pages, &QTabWidget::currentChanged, this, [this, &pages](int index) {
        if (pages.widget(index) == controls_.page) {
            TS_InfoSysShow();
        }
    });
    connect(controls_.drives, &QTableWidget::currentCellChanged, this,
            [this](int row) { SG_InfoSysSelectCell(row); });
}

SystemPage::~SystemPage() {
    for (auto& worker : workers_) {
        worker->Stop();
    }
}

int SystemPage::RunningWorkers() const {
    int running = 0;
    for (const auto& worker : workers_) {
        running += worker->done ? 0 : 1;
    }
    return running;
}

void SystemPage::ReapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if ((*it)->done) {
            (*it)->Stop();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void SystemPage::Start(std::function<void(Worker&)> body) {
    ReapFinished();
    auto worker = std::make_unique<Worker>();
    Worker& running = *worker;
    running.thread = std::thread([&running, body = std::move(body)] {
        body(running);
        running.done = true;
    });
    workers_.push_back(std::move(worker));
}

void SystemPage::TS_InfoSysShow() {
    controls_.report->setPlainText(QString::fromStdString(CatalogueText(Msg::kPleaseWait)));
    controls_.report->repaint();
    QPointer<SystemPage> self(this);

    const uint64_t report = ++reportRequest_;
    const std::vector<std::string> tools =
        sources_.reportTools.empty() ? SystemReportTools() : sources_.reportTools;
    Start([self, report, tools](Worker& worker) {
        const SystemReport result = RunSystemReport(tools, &worker.cancel, worker.wake.get());
        if (worker.cancel) {
            return;
        }
        const std::string text =
            result.ran ? result.text
                       : ReplaceMark(CatalogueText(Msg::kToolMissing), "%s", result.missingTool);
        ApplicationBridge().Post([self, report, text] {
            if (self && report == self->reportRequest_) {
                self->controls_.report->setPlainText(QString::fromLocal8Bit(text));
            }
        });
    });

    const uint64_t table = ++tableRequest_;
    const DriveSources drives = sources_.drives;
    Start([self, table, drives](Worker& worker) {
        DriveTable built = BuildDriveTable(drives, /*collect=*/false, /*details=*/true);
        if (worker.cancel) {
            return;
        }
        ApplicationBridge().Post([self, table, built = std::move(built)] {
            if (self && table == self->tableRequest_) {
                self->ShowDriveTable(built);
            }
        });
    });
}

void SystemPage::ShowDriveTable(const DriveTable& table) {
    QTableWidget& grid = *controls_.drives;
    rows_ = table.rows;
    const int rows = static_cast<int>(table.rows.size()) + 1;
    grid.clearContents();
    grid.setRowCount(rows);
    grid.setColumnCount(kDriveColumns);
    for (int column = 0; column < kDriveColumns; ++column) {
        grid.setItem(0, column, new QTableWidgetItem(QString::fromStdString(table.header[column])));
        for (int row = 1; row < rows; ++row) {
            grid.setItem(row, column,
                         new QTableWidgetItem(QString::fromStdString(
                             table.rows[static_cast<std::size_t>(row - 1)].cells[column])));
        }
    }
    grid.ensurePolished();
    const QFontMetricsF metrics(grid.viewport()->font());
    for (int column = 0; column < kDriveColumns; ++column) {
        int widest = 0;
        for (int row = 0; row < rows; ++row) {
            const qreal advance = metrics.horizontalAdvance(grid.item(row, column)->text());
            widest = std::max(widest, static_cast<int>(std::ceil(advance)));
        }
        grid.setColumnWidth(column, widest + kTextMargin + 1);
    }
}

void SystemPage::SG_InfoSysSelectCell(int row) {
    // An answer for an earlier choice or table is not wanted.
    const uint64_t request = ++volumeRequest_;
    if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) {
        ShowFreeSpace(std::nullopt);
        return;
    }
    // The sizes the table was built with may be old: files come and go, a
    // medium changes. The volume is asked again now.
    const auto index = static_cast<std::size_t>(row - 1);
    const uint64_t table = tableRequest_;
    QPointer<SystemPage> self(this);
    Start([self, request, table, index, volume = rows_[index].volume, drives = sources_.drives,
           read = sources_.readVolume](Worker& worker) {
        VolumeDetails details = read ? read(volume, drives) : ReadVolumeDetails(volume, drives);
        if (worker.cancel) {
            return;
        }
        ApplicationBridge().Post([self, request, table, index, details = std::move(details)] {
            if (self && request == self->volumeRequest_ && table == self->tableRequest_) {
                self->ShowVolumeRead(index, details);
            }
        });
    });
}

void SystemPage::ShowVolumeRead(std::size_t index, const VolumeDetails& details) {
    if (index >= rows_.size()) {
        return;
    }
    DriveRow& row = rows_[index];
    row.details = details;
    row.cells = DriveRowCells(row.volume, row.details);
    QTableWidget& grid = *controls_.drives;
    for (int column = 0; column < kDriveColumns; ++column) {
        if (QTableWidgetItem* item = grid.item(static_cast<int>(index) + 1, column)) {
            item->setText(QString::fromStdString(row.cells[column]));
        }
    }
    ShowFreeSpace(details.ready ? FreeSpacePercent(details.freeBytes, details.totalBytes)
                                : std::nullopt);
}

void SystemPage::ShowFreeSpace(std::optional<int> percent) {
    if (percent) {
        controls_.freeSpace->SetProgress(*percent);
    }
    // Without a share to show, the table covers the pie.
    controls_.freeSpaceGroup->setVisible(percent.has_value());
}

}  // namespace ostrel
