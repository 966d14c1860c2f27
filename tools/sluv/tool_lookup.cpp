#include "tool_lookup.h"

#include "common/file_lookup.h"

namespace sluv {

std::string OwnFolder() {
    return ostrel::tools::ExecutableFolder();
}

std::string ResolveTool(std::string_view reference, const std::string& base) {
    if (!reference.empty() && reference.front() == '/') {
        return std::string(reference);
    }
    std::string path = base;
    size_t start = 0;
    while (start <= reference.size()) {
        size_t slash = reference.find('/', start);
        if (slash == std::string_view::npos) {
            slash = reference.size();
        }
        const std::string component(reference.substr(start, slash - start));
        if (component.empty() || component == ".") {
            // nothing to add
        } else if (component == "..") {
            path += "/..";
        } else {
            path = ostrel::tools::FindIgnoringCase(path, component);
        }
        start = slash + 1;
    }
    return path;
}

}  // namespace sluv
