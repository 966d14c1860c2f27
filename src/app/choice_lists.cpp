#include "app/choice_lists.h"

#include <QComboBox>

#include "app/page_controls.h"
#include "ui/widgets/typing_ignored.h"

namespace ostrel {

std::vector<QComboBox*> TypeProofChoiceLists(const MainFormControls& c) {
    const OptionsPageControls& o = c.options;
    return {c.compression.format,
            c.compression.job.priority,
            c.compression.job.after,
            c.decompression.job.priority,
            c.decompression.job.after,
            c.batch.format,
            c.batch.tasks,
            c.batch.priority,
            c.batch.after,
            o.cisoLevel,
            o.skeldaThreshold,
            o.cisoQuality,
            o.daxLevel,
            o.daxNc,
            o.jisoAlgorithm,
            o.jisoLevel,
            o.jisoBlocks,
            o.jisoThreshold,
            o.delay};
}

void MakeChoiceListsTypeProof(const MainFormControls& controls) {
    for (QComboBox* combo : TypeProofChoiceLists(controls)) {
        if (combo != nullptr) {
            IgnoreTyping(*combo);
        }
    }
}

}  // namespace ostrel
