// The machine report: named values in the order they are printed.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ostrel::systeminfo {

using ReportLines = std::vector<std::pair<std::string, std::string>>;

void AddSystem(ReportLines& lines);     // host, operating system, kernel, architecture
void AddProcessor(ReportLines& lines);  // model and count
void AddMemory(ReportLines& lines);     // physical memory and swap
void AddTime(ReportLines& lines);       // uptime, boot time, time zone
void AddSession(ReportLines& lines);    // locale and desktop session
void AddVolumes(ReportLines& lines);    // mounted volumes with their sizes

}  // namespace ostrel::systeminfo
