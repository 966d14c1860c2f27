#include "engine/tache.h"

#include <unistd.h>

#include <cstdlib>

namespace ostrel {

ProcessInfo::~ProcessInfo() {
    const int relayFd = relayPidFd.load();
    const int launchedFd = pidFd.load();
    if (relayFd >= 0 && relayFd != launchedFd) {
        close(relayFd);
    }
    if (launchedFd >= 0) {
        close(launchedFd);
    }
}

tache::tache(std::string input, std::string output, int direction_)
    : inputPath(std::move(input)),
      outputPath(std::move(output)),
      direction(direction_),
      jobNumber(DrawJobNumber()) {}

int32_t DrawJobNumber() {
    return static_cast<int32_t>(std::rand() & 0x7FFF);
}

}  // namespace ostrel
