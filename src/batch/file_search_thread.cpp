#include "batch/file_search_thread.h"

#include <QCoreApplication>
#include <QThread>
#include <utility>

#include "engine/ui_bridge.h"

namespace ostrel {

// Passes each run to the UI thread and waits until it is in the list, so
// the walk never runs ahead of what the user sees by more than one run.
class T_ChercheIso::Relay : public SearchSink {
  public:
    explicit Relay(T_ChercheIso& search) : search_(search) {}

    void Found(std::vector<std::string>& paths) override {
        auto self = search_.self_;
        search_.bridge_.Synchronize([self, &paths] {
            if (T_ChercheIso* search = self->load(); search && search->handlers_.found) {
                search->handlers_.found(paths);
            }
        });
    }

    void Problems(std::vector<SearchProblem>& problems) override {
        auto self = search_.self_;
        search_.bridge_.Synchronize([self, &problems] {
            if (T_ChercheIso* search = self->load(); search && search->handlers_.problems) {
                search->handlers_.problems(problems);
            }
        });
    }

  private:
    T_ChercheIso& search_;
};

T_ChercheIso::T_ChercheIso(SearchRequest request, CurrentFolder& shown, UiBridge& bridge,
                           Handlers handlers)
    : request_(std::move(request)),
      shown_(shown),
      bridge_(bridge),
      handlers_(std::move(handlers)),
      self_(std::make_shared<std::atomic<T_ChercheIso*>>(this)) {}

T_ChercheIso::~T_ChercheIso() {
    *self_ = nullptr;
    if (!thread_.joinable()) {
        return;
    }
    // The walk may be waiting for this thread to take a run: let it through
    // (the handlers are no longer called) until it has ended.
    if (QThread::currentThread() == bridge_.thread()) {
        while (!done_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    thread_.join();
}

void T_ChercheIso::Start() {
    if (thread_.joinable()) {
        return;
    }
    thread_ = std::thread([this] { Execute(); });
}

void T_ChercheIso::Execute() {
    Relay relay(*this);
    const SearchCounts counts = RunSearch(request_, shown_, relay);
    auto self = self_;
    UiBridge& bridge = bridge_;
    done_ = true;
    // From here on the owner may be destroying this object (it joins the
    // thread): only locals are used.
    bridge.Post([self, counts] {
        if (T_ChercheIso* search = self->load(); search && search->handlers_.finished) {
            // A copy runs: the handler usually destroys the search.
            const auto finished = search->handlers_.finished;
            finished(counts);
        }
    });
}

}  // namespace ostrel
