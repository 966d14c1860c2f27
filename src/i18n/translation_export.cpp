#include "i18n/translation_export.h"

#include <QString>
#include <cstdio>
#include <functional>
#include <memory>

#include "i18n/catalogue.h"

namespace ostrel {

namespace {

// Only the translated set is exported; our own slots are not.
constexpr int kExportedSlots = kFirstOwnSlot;

bool IsUsageScreen(int slot) {
    return slot >= 134 && slot <= 137;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Runs `write` for every exported slot whose text in `language` is not
// empty, on the file at `path` (created or emptied). False when the file
// could not be written.
bool WriteSlots(const std::string& path, int language,
                const std::function<void(std::FILE*, int)>& write) {
    if (language < 0 || language >= kCatalogueLanguages) {
        return false;
    }
    File file(std::fopen(path.c_str(), "w"));
    if (!file) {
        return false;
    }
    for (int slot = 0; slot < kExportedSlots; ++slot) {
        if (IsUsageScreen(slot) || Catalogue.At(slot, language).empty()) {
            continue;
        }
        write(file.get(), slot);
    }
    const bool written = std::ferror(file.get()) == 0;
    return std::fclose(file.release()) == 0 && written;
}

void Put(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (const char byte : utf8) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int LengthRatio(std::string_view text, std::string_view english) {
    const size_t base = CharacterCount(english);
    if (base == 0) {
        return 0;
    }
    return static_cast<int>(static_cast<double>(CharacterCount(text)) * 100.0 /
                            static_cast<double>(base));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return Q(a).compare(Q(b), Qt::CaseInsensitive) == 0;
}

bool ExportLanguage(int language, const std::string& path) {
    return WriteSlots(path, language, [language](std::FILE* file, int slot) {
        Put(file, Catalogue.At(slot, language));
        Put(file, "\n-\n");
    });
}

bool ExportAgainstEnglish(int language, const std::string& path) {
    return WriteSlots(path, language, [language](std::FILE* file, int slot) {
        const std::string& text = Catalogue.At(slot, language);
        const std::string& english = Catalogue.At(slot, 0);
        Put(file, english);
        Put(file, " [[String #" + std::to_string(slot) + ", ratio " +
                      std::to_string(LengthRatio(text, english)) + "]]\n-\n");
        Put(file, text);
        Put(file, "\n-\n-\n");
        if (text == english) {
            Put(file, "!!!WARNING!!!");
        }
    });
}

bool ExportEqualTexts(int languageA, int languageB, const std::string& path) {
    if (languageB < 0 || languageB >= kCatalogueLanguages) {
        return false;
    }
    return WriteSlots(path, languageA, [languageA, languageB](std::FILE* file, int slot) {
        const std::string& a = Catalogue.At(slot, languageA);
        const std::string& b = Catalogue.At(slot, languageB);
        if (!EqualIgnoringCase(a, b)) {
            return;
        }
        Put(file, a);
        Put(file, " [[String #" + std::to_string(slot) + "]]\n-\n");
        Put(file, b);
        Put(file, "\n-\n-\n");
    });
}

}  // namespace ostrel
