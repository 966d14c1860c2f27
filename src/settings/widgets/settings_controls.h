// Moves values between a settings snapshot and the main window's controls,
// found by objectName. A control that is missing is skipped: its snapshot
// value stays as it was.
#pragma once

class QWidget;

namespace ostrel {

struct SettingsSnapshot;

// Snapshot -> controls, after a successful LoadSettings: texts, selected
// entries, ticks, spinner values and slider positions; the batch list is
// refilled in order, every name unticked.
void ApplySettings(QWidget& mainForm, const SettingsSnapshot& settings);

// Controls -> snapshot, before SaveSettings. The language chooser's controls
// (CB_AskMe, CB_Langue, CB_RightLeft) are looked up in the main window first,
// where their group box ends up, then in every top-level window.
void CaptureSettings(const QWidget& mainForm, SettingsSnapshot& settings);

}  // namespace ostrel
