#include "app/job_pages.h"

#include "app/page_drops.h"

namespace ostrel {

JobPages::JobPages(QWidget& mainForm)
    : compression_(new SingleJobPage(mainForm, kCompressionPage)),
      decompression_(new SingleJobPage(mainForm, kDecompressionPage)),
      drops_(new PageDrops(mainForm, *this)) {}

}  // namespace ostrel
