#include "settings/settings_lines.h"

#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <cstdint>

#include "platform/file_info.h"

namespace ostrel::settings_lines {

std::optional<std::string_view> LineCursor::Next() {
    if (done_ || rest_.empty()) {
        done_ = true;
        return std::nullopt;
    }
    const size_t feed = rest_.find('\n');
    std::string_view line = rest_.substr(0, feed);
    if (feed == std::string_view::npos) {
        rest_ = {};
        done_ = true;
    } else {
        rest_.remove_prefix(feed + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
    }
    return line;
}

std::optional<int> ParseLeadingInt(std::string_view text, size_t* used) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long magnitude = 0;
    const char* begin = text.data() + i;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), magnitude);
    if (error != std::errc() || end == begin || magnitude < 0) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    if (used != nullptr) {
        *used = static_cast<size_t>(end - text.data());
    }
    return static_cast<int>(value);
}

std::string_view UpToLineBreak(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string LanguageLineText(int askFlag, int language, int rightToLeft,
                             std::string_view skinEntry) {
    std::string line = std::to_string(askFlag) + ' ' + std::to_string(language) + ' ' +
                       std::to_string(rightToLeft) + ' ';
    line += UpToLineBreak(skinEntry);
    line += "  ";
    return line;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    return ReadSmallRegularFile(path, kLargestSettingsFile);
}

bool ReplaceFileContents(const std::string& path, std::string_view content) {
    // QSaveFile writes beside the target and renames on commit; it refuses a
    // folder it cannot create files in, and keeps the old file's permissions.
    // Unbuffered, so that a write the disk cuts short shows in its count
    // here rather than going unnoticed in a flush.
    if (IsSpecialFile(path)) {
        return false;
    }
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const auto size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace ostrel::settings_lines
