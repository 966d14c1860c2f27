#include "batch/batch_tasks.h"

#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <filesystem>

#include "batch/extension_filter.h"
#include "batch/task_end.h"
#include "engine/formats.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"

namespace ostrel {

int32_t SizeInMiB(int64_t bytes) {
    const int64_t mib = bytes / 1048576;
    return mib < 1 ? 1 : static_cast<int32_t>(std::min<int64_t>(mib, INT32_MAX));
}

void BatchTable::Clear() {
    tasks_.clear();
    released_.clear();
    present_ = 0;
    nextCandidate_ = 0;
    totalWeight_ = 0;
}

std::size_t BatchTable::Add(std::unique_ptr<tache> job, int64_t inputBytes) {
    BatchTask task;
    task.inputPath = job->inputPath;
    task.outputPath = job->outputPath;
    task.direction = job->direction;
    task.sizeMiB = SizeInMiB(inputBytes);
    job->inputSizeMiB = task.sizeMiB;
    task.job = std::move(job);
    totalWeight_ += task.sizeMiB;
    tasks_.push_back(std::move(task));
    ++present_;
    return tasks_.size() - 1;
}

std::size_t BatchTable::AddRefused(std::string input, std::string output, int direction,
                                   int64_t inputBytes, std::string refusal) {
    BatchTask task;
    task.inputPath = std::move(input);
    task.outputPath = std::move(output);
    task.direction = direction;
    task.sizeMiB = SizeInMiB(inputBytes);
    task.refusal = std::move(refusal);
    tasks_.push_back(std::move(task));
    return tasks_.size() - 1;
}

std::size_t BatchTable::FirstStartCount(int slotsPosition) const {
    const std::size_t concurrent = slotsPosition == 1 ? 2 : 1;
    return std::min(concurrent, present_);
}

bool BatchTable::IsWaiting(std::size_t index) const {
    const BatchTask& task = tasks_.at(index);
    return task.job && !task.released && task.job->state.load() == kStateCreated;
}

std::optional<std::size_t> BatchTable::NextWaiting() {
    // Tasks are released in index order and none ever waits again, so the
    // search resumes where the last one ended.
    while (nextCandidate_ < tasks_.size()) {
        if (IsWaiting(nextCandidate_)) {
            return nextCandidate_;
        }
        ++nextCandidate_;
    }
    return std::nullopt;
}

void BatchTable::MarkReleased(std::size_t index) {
    BatchTask& task = tasks_.at(index);
    if (!task.released) {
        task.released = true;
        released_.push_back(index);
    }
}

void BatchTable::Collect(std::size_t index) {
    BatchTask& task = tasks_.at(index);
    if (!task.job) {
        return;
    }
    const bool stopped = task.job->state.load() == kStateStopped ||
                         task.job->processInfo.exitStatus.load() == kExitStoppedByUser;
    task.donePercent = stopped ? std::clamp(task.job->percent.load(), 0, 100) : 100;
    task.runner.reset();
    task.job.reset();
    --present_;
    std::erase(released_, index);
}

bool BatchTable::Present(std::size_t index) const {
    return index < tasks_.size() && tasks_[index].job != nullptr;
}

std::optional<std::size_t> BatchTable::IndexOfRunner(const LanceConsole* runner) const {
    for (const std::size_t i : released_) {
        if (runner != nullptr && tasks_[i].runner.get() == runner) {
            return i;
        }
    }
    return std::nullopt;
}

int64_t BatchTable::GaugeMaximum() const {
    return 100 * totalWeight_;
}

int64_t BatchTable::GaugeProgress() const {
    int64_t sum = 0;
    for (const BatchTask& task : tasks_) {
        if (!task.refusal.empty()) {
            continue;  // never runs, so it is not part of the work
        }
        const int64_t percent =
            task.job ? std::clamp(task.job->percent.load(), 0, 100) : task.donePercent;
        sum += percent * task.sizeMiB;
    }
    return sum;
}

TaskPlan PlanTask(const std::string& input, const std::string& outputFolder, int formatIndex) {
    TaskPlan plan;
    plan.input = input;
    const auto slash = input.rfind('/');
    const std::string name = slash == std::string::npos ? input : input.substr(slash + 1);
    const auto dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string folder =
        outputFolder.empty()
            ? (slash == std::string::npos ? std::string() : input.substr(0, slash + 1))
            : outputFolder;
    if (LowerExtension(input) == ".iso") {
        plan.direction = kDirectionCompress;
        plan.output = folder + stem + ExtensionOfFormatIndex(formatIndex);
    } else {
        plan.direction = kDirectionDecompress;
        plan.output = folder + stem + ".iso";
    }
    return plan;
}

void OutputClaims::Clear() {
    outputs_.clear();
    inputs_.clear();
}

OutputClaims::Keys OutputClaims::KeysOf(const std::string& path) {
    Keys keys;
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::absolute(path, error);
    if (!error) {
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(resolved, error);
        if (!error) {
            resolved = canonical;
        }
    }
    keys.name =
        QString::fromStdString(resolved.lexically_normal().string()).toCaseFolded().toStdString();
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        keys.inode = std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    }
    return keys;
}

std::optional<std::size_t> OutputClaims::OtherOwner(const Owners& owners, const Keys& keys,
                                                    std::size_t task) {
    for (const std::string* key : {&keys.name, &keys.inode}) {
        if (key->empty()) {
            continue;
        }
        const auto [first, last] = owners.equal_range(*key);
        for (auto owner = first; owner != last; ++owner) {
            if (owner->second != task) {
                return owner->second;
            }
        }
    }
    return std::nullopt;
}

void OutputClaims::Insert(Owners& owners, const Keys& keys, std::size_t task) {
    owners.emplace(keys.name, task);
    if (!keys.inode.empty()) {
        owners.emplace(keys.inode, task);
    }
}

void OutputClaims::AddInput(const std::string& input, std::size_t task) {
    Insert(inputs_, KeysOf(input), task);
}

std::optional<OutputClaims::Clash> OutputClaims::Claim(const std::string& output,
                                                       std::size_t task) {
    const Keys out = KeysOf(output);
    if (const auto other = OtherOwner(outputs_, out, task)) {
        return Clash{Conflict::kSameOutput, *other};
    }
    if (const auto other = OtherOwner(inputs_, out, task)) {
        return Clash{Conflict::kOverwritesInput, *other};
    }
    Insert(outputs_, out, task);
    return std::nullopt;
}

std::string ClashReason(OutputClaims::Conflict conflict, const std::string& otherInput) {
    const auto slash = otherInput.rfind('/');
    const std::string name = slash == std::string::npos ? otherInput : otherInput.substr(slash + 1);
    const int slot = conflict == OutputClaims::Conflict::kSameOutput ? Msg::kRowSameOutput
                                                                     : Msg::kRowOverwritesInput;
    return ReplaceMark(CatalogueText(slot), "%s", name);
}

}  // namespace ostrel
