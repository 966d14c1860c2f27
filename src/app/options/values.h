// The Options page as a value: what its controls say at this moment.
#pragma once

#include "app/page_controls.h"
#include "engine/job_options.h"

namespace ostrel {

// Every option a job uses, read off the Options page's controls whether or
// not the page shows them enabled.
JobOptions ReadJobOptions(const OptionsPageControls& options);

}  // namespace ostrel
