#include "app/job_pages.h"

namespace ostrel {

JobPages::JobPages(QWidget& mainForm)
    : compression_(new SingleJobPage(mainForm, kCompressionPage)),
      decompression_(new SingleJobPage(mainForm, kDecompressionPage)) {}

}  // namespace ostrel
