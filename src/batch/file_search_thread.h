// The file search thread (T_ChercheIso) of the Batch page: runs one file
// search off the UI thread and hands what it finds to the UI thread, in
// discovery order.
//
//   T_ChercheIso search(request, currentFolder, ApplicationBridge(), handlers);
//   search.Start();
//   // handlers.found / .problems run on the UI thread while it walks (the
//   // search waits for each), handlers.finished once after the walk.
//
// The owner keeps the object until `finished` has run (or destroys it
// earlier: the destructor waits for the walk to end and drops the calls that
// have not run yet). Used once.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "batch/iso_search.h"

namespace ostrel {

class UiBridge;

class T_ChercheIso {
  public:
    struct Handlers {
        std::function<void(std::vector<std::string>&)> found;
        std::function<void(std::vector<SearchProblem>&)> problems;
        std::function<void(const SearchCounts&)> finished;
    };

    T_ChercheIso(SearchRequest request, CurrentFolder& shown, UiBridge& bridge, Handlers handlers);
    ~T_ChercheIso();
    T_ChercheIso(const T_ChercheIso&) = delete;
    T_ChercheIso& operator=(const T_ChercheIso&) = delete;

    // Begins the walk; a second call does nothing.
    void Start();

  private:
    class Relay;

    void Execute();

    SearchRequest request_;
    CurrentFolder& shown_;
    UiBridge& bridge_;
    Handlers handlers_;
    // Lets queued calls see whether the search object still exists.
    std::shared_ptr<std::atomic<T_ChercheIso*>> self_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace ostrel
