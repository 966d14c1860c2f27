#include "batch/iso_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <memory>
#include <unordered_set>

#include "batch/extension_filter.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"

namespace ostrel {

void CurrentFolder::Set(std::string_view folder) {
    std::lock_guard lock(mutex_);
    folder_.assign(folder);
}

std::string CurrentFolder::Get() const {
    std::lock_guard lock(mutex_);
    return folder_;
}

std::string ProblemLine(const SearchProblem& problem) {
    const int slot =
        problem.kind == SearchProblem::Kind::kUnicode ? Msg::kSearchUnicode : Msg::kSearchAccess;
    return CatalogueText(slot) + problem.path;
}

bool TravelsAsBytes(std::string_view path) {
    const QByteArray bytes =
        QByteArray::fromRawData(path.data(), static_cast<qsizetype>(path.size()));
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

namespace {

constexpr std::size_t kRunLength = 512;
constexpr auto kRunInterval = std::chrono::milliseconds(100);

struct Closer {
    void operator()(DIR* dir) const { closedir(dir); }
};
using UniqueDir = std::unique_ptr<DIR, Closer>;

struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};

struct FolderIdHash {
    std::size_t operator()(const FolderId& id) const {
        return std::hash<uint64_t>()(static_cast<uint64_t>(id.inode) * 1000003u ^
                                     static_cast<uint64_t>(id.device));
    }
};

std::string Join(const std::string& folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path = folder;
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A trailing "/" is dropped, except from the root itself.
std::string WithoutTrailingSlash(std::string path) {
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

class Search {
  public:
    Search(const SearchRequest& request, CurrentFolder& shown, SearchSink& sink)
        : request_(request), shown_(shown), sink_(sink), lastRun_(Clock::now()) {}

    SearchCounts Run() {
        switch (request_.mode) {
            case SearchMode::kFiles:
                for (const std::string& path : request_.paths) {
                    ++counts_.entries;
                    Examine(path);
                }
                break;
            case SearchMode::kDropped:
                for (const std::string& path : request_.paths) {
                    ++counts_.entries;
                    if (IsFolder(path)) {
                        WalkChosen(path);
                    } else {
                        Examine(path);
                    }
                }
                break;
            default:
                if (!request_.paths.empty() && IsFolder(request_.paths.front())) {
                    WalkChosen(request_.paths.front());
                }
                break;
        }
        Hand();
        return counts_;
    }

  private:
    using Clock = std::chrono::steady_clock;

    void WalkChosen(const std::string& path) {
        const bool deep = !request_.subfolders || request_.subfolders();
        visited_.clear();
        std::string folder = WithoutTrailingSlash(path);
        struct stat info {};
        if (stat(folder.c_str(), &info) == 0) {
            visited_.insert({info.st_dev, info.st_ino});
        }
        Walk(folder, deep ? kDepthWithSubfolders : 0);
    }

    void Walk(const std::string& folder, int depth) {
        UniqueDir dir(opendir(folder.c_str()));
        if (!dir) {
            Problem(SearchProblem::Kind::kAccess, folder);
            return;
        }
        const int fd = dirfd(dir.get());
        bool shown = false;
        for (;;) {
            errno = 0;
            const dirent* entry = readdir(dir.get());
            if (entry == nullptr) {
                if (errno != 0) {
                    Problem(SearchProblem::Kind::kAccess, folder);
                }
                break;
            }
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            ++counts_.entries;
            bool isFolder = entry->d_type == DT_DIR;
            struct stat info {};
            bool haveInfo = false;
            if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
                haveInfo = fstatat(fd, entry->d_name, &info, 0) == 0;
                isFolder = haveInfo && S_ISDIR(info.st_mode);
            }
            if (!isFolder) {
                Examine(Join(folder, name));
                continue;
            }
            if (!shown) {
                shown_.Set(folder);
                shown = true;
            }
            if (depth <= 0) {
                continue;
            }
            if (!haveInfo && fstatat(fd, entry->d_name, &info, 0) != 0) {
                Problem(SearchProblem::Kind::kAccess, Join(folder, name));
                continue;
            }
            if (!visited_.insert({info.st_dev, info.st_ino}).second) {
                continue;  // reached before (a link back up, or a second link)
            }
            Walk(Join(folder, name), depth - 1);
            shown = false;  // the child's folder is shown now
        }
    }

    void Examine(const std::string& path) {
        if (!HasListedExtension(path, request_.extensions)) {
            return;
        }
        if (!TravelsAsBytes(path)) {
            Problem(SearchProblem::Kind::kUnicode, path);
            return;
        }
        found_.push_back(path);
        ++counts_.found;
        if (found_.size() >= kRunLength || (counts_.found % 64 == 0 && RunIsOld())) {
            Hand();
        }
    }

    void Problem(SearchProblem::Kind kind, const std::string& path) {
        problems_.push_back({kind, path});
        ++counts_.problems;
        if (RunIsOld()) {
            Hand();
        }
    }

    bool RunIsOld() const { return Clock::now() - lastRun_ >= kRunInterval; }

    void Hand() {
        if (!found_.empty()) {
            sink_.Found(found_);
            found_.clear();
        }
        if (!problems_.empty()) {
            sink_.Problems(problems_);
            problems_.clear();
        }
        lastRun_ = Clock::now();
    }

    const SearchRequest& request_;
    CurrentFolder& shown_;
    SearchSink& sink_;
    SearchCounts counts_;
    std::vector<std::string> found_;
    std::vector<SearchProblem> problems_;
    std::unordered_set<FolderId, FolderIdHash> visited_;
    Clock::time_point lastRun_;
};

}  // namespace

SearchCounts RunSearch(const SearchRequest& request, CurrentFolder& shown, SearchSink& sink) {
    return Search(request, shown, sink).Run();
}

}  // namespace ostrel
