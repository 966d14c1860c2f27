// Small makers for the named controls of the main window's pages.
#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QWidget;

namespace ostrel {

class PictureButton;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {});
// A label that shows a path: it never widens the window, long paths elide.
QLabel* MakePathLabel(QWidget* parent, const QString& name);
QCheckBox* MakeCheck(QWidget* parent, const QString& name, bool checked, bool enabled = true);
QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& text, bool checked);
// A small square button showing one of the skin's pictures.
QToolButton* MakePictureToolButton(QWidget* parent, const QString& name, const QString& picture);

// A drop-down list with the form's entries; `selected` -1 leaves none selected.
QComboBox* MakeCombo(QWidget* parent, const QString& name, const QStringList& items, int selected);
QSpinBox* MakeSpin(QWidget* parent, const QString& name, int minimum, int maximum, int value);
QGroupBox* MakeGroup(QWidget* parent, const QString& name);
QSlider* MakeTransparencySlider(QWidget* parent, const QString& name);
// Numbers first..last as texts.
QStringList NumberItems(int first, int last);

// The Go, Pause and Stop buttons of a job page, at rest: Go enabled,
// Pause and Stop disabled, with their skin pictures.
struct JobButtons {
    PictureButton* go;
    PictureButton* pause;
    PictureButton* stop;
};
JobButtons MakeJobButtons(QWidget* parent, const QString& goName, const QString& goPicture,
                          const QString& pauseName, const QString& stopName);

}  // namespace ostrel
