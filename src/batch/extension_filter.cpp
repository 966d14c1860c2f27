#include "batch/extension_filter.h"

namespace ostrel {

namespace {

struct TypeNames {
    bool TypeFilter::*box;
    const char* extension;
    const char* name;
};

constexpr TypeNames kTypes[] = {{&TypeFilter::iso, ".iso", "ISO"},
                                {&TypeFilter::cso, ".cso", "CSO"},
                                {&TypeFilter::dax, ".dax", "DAX"},
                                {&TypeFilter::jso, ".jso", "JSO"}};

bool NoneTicked(const TypeFilter& filter) {
    return !filter.iso && !filter.cso && !filter.dax && !filter.jso;
}

}  // namespace

std::string SearchExtensions(const TypeFilter& filter) {
    std::string list;
    for (const TypeNames& type : kTypes) {
        if (NoneTicked(filter) || filter.*type.box) {
            list += type.extension;
        }
    }
    return list;
}

DialogFilterTexts DialogFilter(const TypeFilter& filter) {
    DialogFilterTexts texts;
    for (const TypeNames& type : kTypes) {
        if (NoneTicked(filter) || filter.*type.box) {
            if (!texts.description.empty()) {
                texts.description += ", ";
                texts.patterns += ";";
            }
            texts.description += type.name;
            texts.patterns += std::string("*") + type.extension;
        }
    }
    return texts;
}

std::string LowerExtension(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    std::string extension(name.substr(dot));
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return extension;
}

bool HasListedExtension(std::string_view path, std::string_view extensions) {
    const std::string extension = LowerExtension(path);
    if (extension.size() != 4) {
        return false;
    }
    for (std::size_t at = 0; at + 4 <= extensions.size(); at += 4) {
        if (extensions.substr(at, 4) == extension) {
            return true;
        }
    }
    return false;
}

}  // namespace ostrel
