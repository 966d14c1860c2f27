#include "engine/widgets/tool_options_reader.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "ui/widgets/find_control.h"

namespace ostrel {

namespace {

bool Selected(const QWidget& form, const char* name, bool fallback) {
    const auto* button = FindControl<QAbstractButton>(form, name);
    return button != nullptr ? button->isChecked() : fallback;
}

void ReadComboText(const QWidget& form, const char* name, std::string& value) {
    if (const auto* combo = FindControl<QComboBox>(form, name)) {
        value = combo->currentText().toStdString();
    }
}

void ReadComboPosition(const QWidget& form, const char* name, int& value) {
    if (const auto* combo = FindControl<QComboBox>(form, name)) {
        value = combo->currentIndex();
    }
}

// The three radio buttons of one kind of file: compress, NC area, not written.
SkeldaMedia MediaChoice(const QWidget& form, const char* ncArea, const char* notWritten) {
    if (Selected(form, ncArea, false)) {
        return SkeldaMedia::kNcArea;
    }
    if (Selected(form, notWritten, false)) {
        return SkeldaMedia::kNotWritten;
    }
    return SkeldaMedia::kCompress;
}

}  // namespace

bool IsTicked(const QWidget& mainForm, const char* name) {
    return Selected(mainForm, name, false);
}

ToolOptions ReadToolOptions(const QWidget& form) {
    ToolOptions options;
    options.useSkelda = Selected(form, "RB_Options_Skelda", options.useSkelda);
    options.directMode = Selected(form, "CB_Options_Redirection", options.directMode);
    ReadComboText(form, "CB_Options_Ciso_Seuil", options.skeldaThreshold);
    options.skeldaOptimized = Selected(form, "CB_Options_Ciso_Opt", options.skeldaOptimized);
    options.skeldaMultithreaded = Selected(form, "CB_Options_Ciso_MT", options.skeldaMultithreaded);
    options.skeldaVideo = MediaChoice(form, "RB_Options_2", "RB_Options_3");
    options.skeldaAudio = MediaChoice(form, "RB_Options_5", "RB_Options_6");
    options.skeldaUpdate = MediaChoice(form, "RB_Options_11", "RB_Options_12");
    options.skeldaBootBin = MediaChoice(form, "RB_Options_14", "RB_Options_15");
    options.skeldaExtensions = MediaChoice(form, "RB_Options_8", "RB_Options_9");
    if (const auto* edit = FindControl<QLineEdit>(form, "E_Options_Ciso_Ext")) {
        options.skeldaExtensionList = edit->text().toStdString();
    }
    ReadComboPosition(form, "CB_Options_DAX_NC", options.daxNcPosition);
    ReadComboText(form, "CB_Options_DAX_NC", options.daxNcText);
    options.daxVideosInNc = Selected(form, "CB_Options_DAX_Vid", options.daxVideosInNc);
    options.daxAudiosInNc = Selected(form, "CB_Options_DAX_Aud", options.daxAudiosInNc);
    ReadComboPosition(form, "CB_Options_JISO_Algo", options.jisoAlgorithmPosition);
    ReadComboText(form, "CB_Options_JISO_Blocs", options.jisoBlockSize);
    options.jisoHeaderBlock = Selected(form, "CB_Options_JISO_Header", options.jisoHeaderBlock);
    ReadComboText(form, "CB_Options_JISO_Seuil", options.jisoThreshold);
    return options;
}

}  // namespace ostrel
