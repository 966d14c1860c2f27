#include "ui/widgets/open_address.h"

#include <QDesktopServices>
#include <QUrl>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/dialogs.h"

namespace ostrel {

void OpenAddress(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) {
        return;
    }
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
    ShowNotice(ReplaceMark(CatalogueText(Msg::kNothingOpensAddress), "%s", shown.toStdString()));
}

}  // namespace ostrel
