#include "app/options/values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace ostrel {

namespace {

SkeldaMedia MediaChoice(const SkeldaMediaRow& row) {
    if (row.ncArea->isChecked()) {
        return SkeldaMedia::kNcArea;
    }
    if (row.notWritten->isChecked()) {
        return SkeldaMedia::kNotWritten;
    }
    return SkeldaMedia::kCompress;
}

std::string Text(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

ToolOptions ReadToolOptions(const OptionsPageControls& c) {
    ToolOptions tool;
    tool.useSkelda = c.skelda->isChecked();
    tool.directMode = c.directMode->isChecked();
    tool.skeldaThreshold = Text(c.skeldaThreshold);
    tool.skeldaOptimized = c.skeldaOptimized->isChecked();
    tool.skeldaMultithreaded = c.skeldaMultithreaded->isChecked();
    tool.skeldaVideo = MediaChoice(c.skeldaVideo);
    tool.skeldaAudio = MediaChoice(c.skeldaAudio);
    tool.skeldaUpdate = MediaChoice(c.skeldaUpdate);
    tool.skeldaBootBin = MediaChoice(c.skeldaBootBin);
    tool.skeldaExtensions = MediaChoice(c.skeldaExtensionFiles);
    tool.skeldaExtensionList = c.skeldaExtensions->text().toStdString();
    tool.daxNcPosition = c.daxNc->currentIndex();
    tool.daxNcText = Text(c.daxNc);
    tool.daxVideosInNc = c.daxVideos->isChecked();
    tool.daxAudiosInNc = c.daxAudios->isChecked();
    tool.jisoAlgorithmPosition = c.jisoAlgorithm->currentIndex();
    tool.jisoBlockSize = Text(c.jisoBlocks);
    tool.jisoHeaderBlock = c.jisoHeader->isChecked();
    tool.jisoThreshold = Text(c.jisoThreshold);
    return tool;
}

}  // namespace

JobOptions ReadJobOptions(const OptionsPageControls& c) {
    JobOptions options;
    options.tool = ReadToolOptions(c);
    options.askBeforeOverwrite = c.askBeforeOverwrite->isChecked();
    options.allowHighPriority = c.allowHighPriority->isChecked();
    options.killBeforeQuit = c.killBeforeQuit->isChecked();
    options.forceShutdown = c.forceShutdown->isChecked();
    options.confirmStop = c.confirmStop->isChecked();
    options.confirmDelete = c.confirmDelete->isChecked();
    options.deleteForGood = c.deleteForGood->isChecked();
    options.deleteIncomplete = c.deleteIncomplete->isChecked();
    options.pspIsoFolder = c.pspIsoFolder.edit->text().toStdString();
    return options;
}

}  // namespace ostrel
