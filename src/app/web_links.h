// The program's web and mail links and the update check: the About page's
// site and mail links, the banner's mail link, the donation button, the
// Skelda site link of the Options page (while Skelda is chosen), all opened
// by the desktop; and "Search for new version", which asks the product
// site's version page and shows the versions in the result window.
#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "app/page_controls.h"

class QLabel;

namespace ostrel {

class TF_Results;
class VersionFetch;

class WebLinks : public QObject {
    Q_OBJECT

  public:
    // `results` (may be null) shows the check's answer over `mainForm`.
    WebLinks(MainFormControls& controls, TF_Results* results, QWidget* mainForm);
    ~WebLinks() override;

    void B_Options_UpdateClick();
    VersionFetch& Fetch() { return *fetch_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Answered(const std::optional<std::string>& page);

    struct Link {
        QLabel* label;
        std::string url;
    };
    std::vector<Link> links_;
    TF_Results* results_;
    QWidget* mainForm_;
    VersionFetch* fetch_;
};

}  // namespace ostrel
