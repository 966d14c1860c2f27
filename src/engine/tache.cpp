#include "engine/tache.h"

#include <cstdlib>

namespace ostrel {

tache::tache(std::string input, std::string output, int direction_)
    : inputPath(std::move(input)),
      outputPath(std::move(output)),
      direction(direction_),
      jobNumber(DrawJobNumber()) {}

int32_t DrawJobNumber() { return static_cast<int32_t>(std::rand() & 0x7FFF); }

}  // namespace ostrel
