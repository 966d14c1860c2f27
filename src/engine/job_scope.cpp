#include "engine/job_scope.h"

#include "platform/cpu_weight_scopes.h"

namespace ostrel {

namespace {

constexpr int kNormalClass = 32;

}  // namespace

int JobScope::Plan(CpuWeightScopes* scopes, int wantedClass) {
    std::lock_guard lock(mutex_);
    wantedClass_ = wantedClass;
    scopes_ = scopes;
    way_ = scopes != nullptr ? Way::kPlanned : Way::kNice;
    return way_ == Way::kPlanned ? kNormalClass : wantedClass;
}

std::optional<int> JobScope::Attach(pid_t relay, pid_t tool) {
    // Held through the call: a change waits for the scope and then goes to it.
    std::lock_guard lock(mutex_);
    if (way_ != Way::kPlanned) {
        return std::nullopt;
    }
    const pid_t members[] = {relay, tool};
    const std::string unit = JobScopeName(relay);
    if (scopes_->StartScope(unit, members, CpuWeightOfPriorityClass(wantedClass_))) {
        way_ = Way::kScope;
        unit_ = unit;
        return std::nullopt;
    }
    way_ = Way::kNice;
    return wantedClass_;
}

bool JobScope::Change(int priorityClass) {
    std::lock_guard lock(mutex_);
    switch (way_) {
        case Way::kPlanned:
            wantedClass_ = priorityClass;
            return true;
        case Way::kScope:
            if (scopes_->SetWeight(unit_, CpuWeightOfPriorityClass(priorityClass))) {
                wantedClass_ = priorityClass;
                return true;
            }
            return false;
        case Way::kNice:
            break;
    }
    return false;
}

std::string JobScope::Unit() const {
    std::lock_guard lock(mutex_);
    return unit_;
}

}  // namespace ostrel
