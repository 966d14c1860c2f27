#include "app/web_links.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include "engine/widgets/result_window.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "i18n/site_address.h"
#include "platform/version.h"
#include "ui/dialogs.h"
#include "ui/update_check.h"
#include "ui/version_fetch.h"
#include "ui/widgets/open_address.h"

namespace ostrel {

namespace {

void Open(const std::string& url) {
    OpenAddress(QUrl(QString::fromStdString(url)));
}

}  // namespace

WebLinks::WebLinks(MainFormControls& controls, TF_Results* results, QWidget* mainForm)
    : results_(results), mainForm_(mainForm), fetch_(new VersionFetch(this)) {
    links_ = {{controls.about.web, SiteRootUrl()},
              {controls.about.mail, MailUrl()},
              {controls.banner.mail, MailUrl()},
              {controls.options.skeldaLink, SkeldaSiteUrl()}};
    for (const Link& link : links_) {
        link.label->installEventFilter(this);
    }
    connect(controls.about.donate, &QToolButton::clicked, this, [] { Open(DonateUrl()); });
    connect(controls.about.update, &QPushButton::clicked, this, &WebLinks::B_Options_UpdateClick);
    connect(fetch_, &VersionFetch::answered, this, &WebLinks::Answered);
}

WebLinks::~WebLinks() = default;

bool WebLinks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const Link& link : links_) {
            if (link.label == watched && link.label->isEnabled()) {
                Open(link.url);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WebLinks::B_Options_UpdateClick() {
    fetch_->Fetch(VersionPageUrl());
}

void WebLinks::Answered(const std::optional<std::string>& page) {
    const SiteVersions site = page ? ReadSiteVersions(*page) : SiteVersions{};
    if (site.current.empty() && site.beta.empty()) {
        ShowNotice(CatalogueText(Msg::kConnectionFailed));
        return;
    }
    // A job's result is on screen: the answer is dropped.
    if (results_ == nullptr || results_->isVisible()) {
        return;
    }
    ShowResultsWindow(*results_, CatalogueText(Msg::kVersionNames),
                      VersionValues(kProgramVersion, site), mainForm_,
                      IsNewerVersion(site.current, kProgramVersion));
}

}  // namespace ostrel
