// skelda's progress lines, in the fixed columns the program reads: when
// compressing "compress  45% average rate  50%" (percentage in columns 10-12,
// "%" in 13, ratio in 28-30), when decompressing "decompress  45%". One line
// each time the percentage changes.
#pragma once

#include "codec/codec_progress.h"
#include "codec/tool_output.h"

namespace ostrel::skelda {

class ProgressLines {
  public:
    ProgressLines(codec::ToolOutput& out, bool compressing)
        : out_(out), compressing_(compressing) {}
    void Update(const codec::CodecProgress& progress);

  private:
    codec::ToolOutput& out_;
    bool compressing_;
    codec::PercentSteps steps_;
};

}  // namespace ostrel::skelda
