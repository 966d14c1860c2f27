// The file search behind every addition to the batch list: files chosen in
// the open dialog, a folder chosen in the folder dialog, or items dropped on
// the Batch page.
//
//   SearchRequest request{SearchMode::kFolder, {"/isos"}, ".iso.cso"};
//   CurrentFolder shown;             // read by the wait window under its lock
//   MySink sink;                     // receives runs of paths and problems
//   RunSearch(request, shown, sink); // on the search thread
//
// Folders are walked depth first, one open listing per level, in the order
// the file system lists them; no file is opened or sized. A file is kept when
// its last extension (lower-cased, a dot and three letters) is in the list
// and its name survives the trip through the locale's file-name encoding
// (the tools take 8-bit names). A folder that cannot be listed, or whose
// listing fails part way, is reported and the walk goes on. Symbolic links
// are followed, but a folder reached a second time in one walk (same device
// and inode) is not walked again, so a link loop ends.
//
// The sink gets what was found in discovery order, in runs: a run is handed
// over once it holds a few hundred paths or a tenth of a second has passed,
// and the last one at the end, so a large tree costs a few hundred calls
// into the UI thread rather than one per file.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The folder being walked: written by the search, read by the wait window.
class CurrentFolder {
  public:
    void Set(std::string_view folder);
    std::string Get() const;

  private:
    mutable std::mutex mutex_;
    std::string folder_;
};

enum class SearchMode {
    kDropped = 0,  // each item a folder (walked) or a file (examined)
    kFiles = 1,    // files chosen in the open dialog, each examined
    kFolder = 3,   // one folder, walked; anything else finds nothing
};

// How deep a walk goes below its starting folder.
inline constexpr int kDepthWithSubfolders = 65025;

struct SearchRequest {
    SearchMode mode = SearchMode::kFolder;
    std::vector<std::string> paths;
    std::string extensions = ".iso.cso.dax.jso";
    // Asked on the search thread each time a chosen or dropped folder
    // begins: true walks its subfolders too. Empty means true.
    std::function<bool()> subfolders;
};

struct SearchProblem {
    enum class Kind {
        kUnicode,  // the file's name cannot be passed to the tools
        kAccess,   // the folder could not be listed, or not to its end
    };
    Kind kind;
    std::string path;
};

// The wait window's line for a problem: "Unicode : " or "Access   : " (in
// the current language) and the path.
std::string ProblemLine(const SearchProblem& problem);

class SearchSink {
  public:
    virtual ~SearchSink() = default;
    // Runs of accepted paths, in discovery order; the sink may take them.
    virtual void Found(std::vector<std::string>& paths) = 0;
    virtual void Problems(std::vector<SearchProblem>& problems) = 0;
};

struct SearchCounts {
    int64_t entries = 0;  // listing entries and items looked at
    int64_t found = 0;
    int64_t problems = 0;
};

// The whole search, on the calling thread.
SearchCounts RunSearch(const SearchRequest& request, CurrentFolder& shown, SearchSink& sink);

// The name travels unchanged through the locale's file-name decoding and
// encoding.
bool TravelsAsBytes(std::string_view path);

}  // namespace ostrel
