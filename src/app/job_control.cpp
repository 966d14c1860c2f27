#include "app/job_control.h"

namespace ostrel {

bool PendingQuit = false;

}  // namespace ostrel
