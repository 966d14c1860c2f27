// The occasional reminder at start-up: the longer the program has been
// around, the likelier it asks for a bug report or a translation.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace ostrel {

// days since 2007-10-01 -> chance c out of 110 (0 up to day 29, 50 at day
// 300, 99 from day 600 on).
int ReminderChance(std::chrono::sys_days today);

struct ReminderSources {
    std::function<std::chrono::sys_days()> today;
    std::function<int()> draw;  // a non-negative random number
};

// The default sources: the system clock and the runtime's generator, seeded
// with the current time.
ReminderSources SystemReminderSources();

// The catalogue message to show (211 or 210), or nothing this time.
std::optional<int> DrawReminder(const ReminderSources& sources);

}  // namespace ostrel
