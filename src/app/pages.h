// Builders of the main window's parts: each fills its page with the page's
// named controls at rest.
#pragma once

class QMenu;
class QWidget;

namespace ostrel {

void BuildBanner(QWidget* banner);
void BuildCompressionPage(QWidget* page);
void BuildDecompressionPage(QWidget* page);
void BuildBatchPage(QWidget* page, QMenu* popupMenu);
void BuildOptionsPage(QWidget* page);
void BuildAboutPage(QWidget* page);
void BuildInfoSysPage(QWidget* page);

}  // namespace ostrel
