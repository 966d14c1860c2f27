// One run of skelda: the media scan and its report, then the conversion.
// Exit codes are the codec tools' own: 0 done, 1 failed, 2 bad arguments;
// never 16, which the program keeps for a job the user stopped.
#pragma once

#include "skelda/skelda_options.h"

namespace ostrel::skelda {

int RunSkelda(const SkeldaOptions& options);

}  // namespace ostrel::skelda
