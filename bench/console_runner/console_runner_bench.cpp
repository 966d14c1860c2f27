// The runner's costs: taking reads into the capture buffer as it grows (the
// cost per read must not grow with what is already held), and a whole job
// through the real relay and the stand-in tool, with every display change
// crossing to the UI thread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/console_runner.h"
#include "engine/ui_bridge.h"

namespace {

void TakingReadsIn() {
    for (const long megabytes : {1L, 16L, 64L}) {
        ostrel::tache job("in.iso", "out.cso", 1);
        job.outputBuffer.assign(static_cast<size_t>(job.outputCapacity), '\0');
        const long reads = megabytes * 1024 * 1024 / static_cast<long>(ostrel::kReadChunk);
        const auto begin = std::chrono::steady_clock::now();
        for (long i = 0; i < reads; ++i) {
            job.outputBuffer[static_cast<size_t>(job.outputLength)] = 'x';
            ostrel::TakeInRead(job, ostrel::kReadChunk);
        }
        const auto elapsed = std::chrono::steady_clock::now() - begin;
        std::printf(
            "take in %3ld MiB in 80-byte reads: %7.1f ns per read\n", megabytes,
            std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(reads));
    }
}

class CountingGauge : public ostrel::GaugeTarget {
  public:
    void SetProgress(int percent) override {
        last = percent;
        ++calls;
    }
    int Progress() const override { return last; }
    int last = 0;
    long calls = 0;
};

void WholeJob(long lines) {
    ostrel::UiBridge bridge;
    ostrel::tache job("in.iso", "out.cso", 1);
    job.formatCode = 11;
    CountingGauge gauge;
    job.gauge = &gauge;
    job.commandLine = "sluv 32 \"" + std::string(OSTREL_BENCH_HELPERS_DIR) +
                      "/fake-tool\" every 0 " + std::to_string(lines) +
                      " \"compress  50% average rate  40%\"";
    ostrel::RunnerSettings settings;
    settings.relayPath = std::string(OSTREL_BENCH_BIN_DIR) + "/sluv";
    bool ended = false;
    auto runner = std::make_unique<ostrel::LanceConsole>(job, bridge, settings);
    runner->SetOnTerminate([&](ostrel::LanceConsole&) { ended = true; });
    QElapsedTimer timer;
    timer.start();
    runner->Start();
    while (!ended) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf(
        "%ld progress lines through sluv: %.2f s, %.0f lines/s, %ld gauge updates, "
        "%.1f MiB captured, exit %d\n",
        lines, seconds, static_cast<double>(lines) / seconds, gauge.calls,
        job.outputLength / 1048576.0, job.processInfo.exitStatus.load());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    TakingReadsIn();
    WholeJob(20000);
    WholeJob(200000);
    return 0;
}
