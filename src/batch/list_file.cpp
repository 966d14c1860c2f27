#include "batch/list_file.h"

#include <cstdio>
#include <memory>

namespace ostrel {

std::string BatchListFileName(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char name[64];
    std::strftime(name, sizeof name, "batch_list_%Y%m%d_%H%M%S.txt", &local);
    return name;
}

std::optional<std::string> SaveBatchList(const std::vector<std::string>& paths,
                                         const std::string& folder, std::time_t moment) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += BatchListFileName(moment);
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "w"));
    if (!file) {
        return std::nullopt;
    }
    for (const std::string& entry : paths) {
        std::fputs(entry.c_str(), file.get());
        std::fputc('\n', file.get());
    }
    // A full disk shows up here, not at the writes.
    if (std::fclose(file.release()) != 0) {
        return std::nullopt;
    }
    return path;
}

}  // namespace ostrel
