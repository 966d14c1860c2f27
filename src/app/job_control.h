// What the main window's close needs to know about running work, and how it
// stops it. The job pages and the batch fill this in; until then nothing runs.
#pragma once

#include <functional>

namespace ostrel {

class JobControl {
  public:
    virtual ~JobControl() = default;
    // Running or paused.
    virtual bool CompressionActive() const { return false; }
    virtual bool DecompressionActive() const { return false; }
    virtual int BatchTaskCount() const { return 0; }
    virtual bool BatchTaskActive(int /*index*/) const { return false; }
    // The pages' Stop actions. They may ask the user first: false when the
    // user chose to let the work go on.
    virtual bool StopCompression() { return true; }
    virtual bool StopDecompression() { return true; }
    virtual bool StopBatch() { return true; }
    // Some job or batch has still to reach its end handling (a stopped job
    // too, until its tool has gone), which ends the program when a quit is
    // pending.
    virtual bool EndsToCome() const {
        bool batch = false;
        for (int task = 0; task < BatchTaskCount(); ++task) {
            batch = batch || BatchTaskActive(task);
        }
        return CompressionActive() || DecompressionActive() || batch;
    }
    // Forgets the batch tables and runners without stopping anything.
    virtual void ForgetBatch() {}
    // The program closes without stopping its work: running tools finish on
    // their own, behind their relays.
    virtual void LeaveJobsRunning() {}
};

// Set by a close that had to stop running work first; the end of the last
// of that work then ends the program. The shell owns it and lends it to the
// main window, the pages and the batch.
struct QuitRequest {
    bool pending = false;
    // Whether some job or batch has still to reach its end; empty: none.
    std::function<bool()> endsToCome;

    // Asked at the end of a job or a batch, once it no longer counts as
    // running: the program ends now. Ending at the first of two ends would
    // skip the other's end (its message, its incomplete output's removal).
    bool Due() const { return pending && !(endsToCome && endsToCome()); }
};

}  // namespace ostrel
