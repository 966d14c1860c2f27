// The program's owner of a file descriptor, closed when the owner goes: the
// one the tools use.
#pragma once

#include "common/unique_fd.h"

namespace ostrel {

using UniqueFd = tools::UniqueFd;

}  // namespace ostrel
