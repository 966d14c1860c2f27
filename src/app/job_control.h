// What the main window's close needs to know about running work, and how it
// stops it. The job pages and the batch fill this in; until then nothing runs.
#pragma once

namespace ostrel {

class JobControl {
  public:
    virtual ~JobControl() = default;
    // Running or paused.
    virtual bool CompressionActive() const { return false; }
    virtual bool DecompressionActive() const { return false; }
    virtual int BatchTaskCount() const { return 0; }
    virtual bool BatchTaskActive(int /*index*/) const { return false; }
    // The pages' Stop actions (they may ask the user first).
    virtual void StopCompression() {}
    virtual void StopDecompression() {}
    virtual void StopBatch() {}
    // Forgets the batch tables and runners without stopping anything.
    virtual void ForgetBatch() {}
    // The program closes without stopping its work: running tools finish on
    // their own, behind their relays.
    virtual void LeaveJobsRunning() {}
};

// Set by a close that had to stop running work first; the end of that work
// then ends the program. The shell owns it and lends it to the main window,
// the pages and the batch.
struct QuitRequest {
    bool pending = false;
};

}  // namespace ostrel
