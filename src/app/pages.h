// Builders of the main window's parts: each fills its page with the page's
// named controls at rest and returns typed handles to them.
#pragma once

#include "app/page_controls.h"

class QMenu;
class QWidget;

namespace ostrel {

BannerControls BuildBanner(QWidget* banner);
CompressionPageControls BuildCompressionPage(QWidget* page);
DecompressionPageControls BuildDecompressionPage(QWidget* page);
// `popupMenu` becomes the file list's menu; its entries are made here.
BatchPageControls BuildBatchPage(QWidget* page, QMenu* popupMenu);
OptionsPageControls BuildOptionsPage(QWidget* page);
AboutPageControls BuildAboutPage(QWidget* page);
InfoSysPageControls BuildInfoSysPage(QWidget* page);

}  // namespace ostrel
