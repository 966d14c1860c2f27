// Files that help translators prepare and check a column of the catalogue.
// The program writes them on hot keys and never reads them back.
//
//   ExportLanguage(5, folder + "/langue.txt");              German alone
//   ExportAgainstEnglish(5, folder + "/langue_english.txt"); English beside it
//   ExportEqualTexts(4, 7, folder + "/diff.txt");           what two columns share
//
// Each covers slots 0 to 299 in order, leaves out the tools' usage screens
// (slots 134 to 137), which are copied from the tools and never translated,
// and skips a slot whose text is empty in the (first) language. Every entry
// ends with a "-" line, because texts may span several lines. Texts are
// written as the catalogue holds them, UTF-8. A file that cannot be written
// is left alone and nothing is reported: the result only tells tests.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The file names the hot keys write, in the program's data folder.
inline constexpr const char* kLanguageExportFile = "langue.txt";
inline constexpr const char* kAgainstEnglishExportFile = "langue_english.txt";
inline constexpr const char* kEqualTextsExportFile = "diff.txt";

// "text\n-\n" for every slot.
bool ExportLanguage(int language, const std::string& path);

// "English [[String #slot, ratio R]]\n-\ntext\n-\n-\n" for every slot, R being
// the text's length in characters as a percentage of the English one,
// truncated. A text equal to its English one is followed by "!!!WARNING!!!"
// with no line feed: the mark opens the next entry's first line.
bool ExportAgainstEnglish(int language, const std::string& path);

// "text a [[String #slot]]\n-\ntext b\n-\n-\n" for every slot whose two texts
// are equal when letter case is ignored.
bool ExportEqualTexts(int languageA, int languageB, const std::string& path);

// The ratio of ExportAgainstEnglish: characters (not bytes) of `text` times
// 100 over those of `english`; 0 when the English text is empty.
int LengthRatio(std::string_view text, std::string_view english);

// Equal ignoring letter case, by Unicode case folding.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace ostrel
