#include "app/reminder.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace ostrel {

namespace {

constexpr std::chrono::sys_days kReference = std::chrono::year{2007} / 10 / 1;
constexpr int kPeriodDays = 30;
constexpr int kRange = 110;

}  // namespace

int ReminderChance(std::chrono::sys_days today) {
    const long days = static_cast<long>((today - kReference).count());
    const long q = days / kPeriodDays;
    return static_cast<int>(
        std::trunc(100.0 / (std::exp(5.0 - static_cast<double>(q) * 0.5) + 1.0)));
}

ReminderSources SystemReminderSources() {
    // The job numbers draw from the same generator, so it is seeded here once.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return {[] { return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()); },
            [] { return std::rand(); }};
}

std::optional<int> DrawReminder(const ReminderSources& sources) {
    const int chance = ReminderChance(sources.today());
    if (sources.draw() % kRange >= chance) {
        return std::nullopt;
    }
    return sources.draw() % 3 == 0 ? 211 : 210;
}

}  // namespace ostrel
