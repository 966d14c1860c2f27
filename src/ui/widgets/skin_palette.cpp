#include "ui/widgets/skin_palette.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include "ui/readable_colour.h"
#include "ui/skin_files.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture_button.h"

namespace ostrel {

namespace {

Rgb RgbOfColour(QColor colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

QColor Blend(QColor from, QColor to, double share) {
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// A dark skin: frames drawn a shade darker than the window would vanish.
bool IsDark(QColor window) {
    return RelativeLuminance(RgbOfColour(window)) < 0.18;
}

void SetRole(QWidget& widget, QPalette::ColorRole role, QColor colour) {
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (group == QPalette::Disabled &&
            (role == QPalette::WindowText || role == QPalette::Text ||
             role == QPalette::ButtonText)) {
            continue;  // disabled texts stay greyed
        }
        palette.setColor(group, role, colour);
    }
    widget.setPalette(palette);
}

void SetTextRole(QWidget& widget, QPalette::ColorRole role, QColor colour, QColor background) {
    SetRole(widget, role, colour);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Disabled, role, Blend(background, colour, 0.5));
    widget.setPalette(palette);
}

// The frames of edit boxes, buttons and check boxes are drawn a shade
// darker than their window colour; on a dark skin that colour is lifted
// (they paint no background of their own) so the frames show.
void LiftFrames(QWidget& widget, const SkinColours& colours, bool dark) {
    if (dark) {
        const QColor frame = Blend(colours.window, colours.text, 0.42);
        SetRole(widget, QPalette::Window, frame.lighter(140));
    } else if (const QWidget* parent = widget.parentWidget()) {
        // Back from a dark skin: the colour it sits on again.
        SetRole(widget, QPalette::Window, parent->palette().color(QPalette::Window));
    }
}

// The open list of a drop-down: drawn like a menu, on its Window colour,
// so every role it may paint with is set, in every skin, each time.
void RecolourList(QAbstractItemView& list, const SkinColours& colours) {
    const QColor text = ReadableOn(colours.edit, colours.text);
    const QColor chosen = Blend(colours.edit, text, 0.22);
    const QColor chosenText = ReadableOn(chosen, text);
    QPalette palette = list.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor written = group == QPalette::Disabled ? Blend(colours.edit, text, 0.5) : text;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(group, role, colours.edit);
        }
        palette.setColor(group, QPalette::AlternateBase, Blend(colours.edit, text, 0.06));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, written);
        }
        palette.setColor(group, QPalette::Highlight, chosen);
        palette.setColor(group, QPalette::HighlightedText, chosenText);
    }
    list.setPalette(palette);
    list.viewport()->setPalette(palette);
    if (QWidget* frame = list.window(); frame != nullptr && frame != list.parentWidget()) {
        frame->setPalette(palette);
    }
    if (QWidget* container = list.parentWidget()) {
        container->setPalette(palette);
    }
}

// A disabled slider is drawn in the colours it sits on, so that it does not
// look ready to be moved.
void DimDisabledSlider(QSlider& slider, const SkinColours& colours) {
    QPalette palette = slider.palette();
    const QColor ground = slider.parentWidget() != nullptr
                              ? slider.parentWidget()->palette().color(QPalette::Window)
                              : colours.window;
    const QColor faint = Blend(ground, colours.text, 0.18);
    // Every role the style may draw a slider with, whichever it picks.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto which = static_cast<QPalette::ColorRole>(role);
        const bool surface = which == QPalette::Window || which == QPalette::Base;
        palette.setColor(QPalette::Disabled, which, surface ? ground : faint);
    }
    slider.setPalette(palette);
}

// A disabled box takes mostly the colour of the panel it sits on, so that it
// does not look ready for typing.
QColor DisabledBoxColour(const SkinColours& colours) {
    return Blend(colours.panel, colours.edit, 0.35);
}

void RecolourEditBox(QWidget& widget, const SkinColours& colours) {
    const QColor text = ReadableOn(colours.edit, colours.text);
    SetRole(widget, QPalette::Base, colours.edit);
    SetTextRole(widget, QPalette::Text, text, colours.edit);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, DisabledBoxColour(colours));
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     Blend(DisabledBoxColour(colours), text, 0.5));
    widget.setPalette(palette);
}

void RecolourControl(QWidget& widget, const SkinColours& colours, bool dark) {
    if (auto* button = qobject_cast<PictureButton*>(&widget)) {
        button->setAutoFillBackground(true);
        SetRole(*button, QPalette::Window, colours.button);
        return;
    }
    if (auto* gauge = qobject_cast<TCGauge*>(&widget)) {
        gauge->SetColors(colours.gaugeFull, colours.gaugeEmpty);
        SetRole(*gauge, QPalette::Window, colours.panel);
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setAutoFillBackground(true);
        SetRole(*group, QPalette::Window, colours.panel);
        SetTextRole(*group, QPalette::WindowText, colours.text, colours.panel);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const bool link = label->property("tag").toInt() == 1;
        SetTextRole(*label, QPalette::WindowText, link ? colours.link : colours.text,
                    colours.window);
        return;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        SetTextRole(*tabs, QPalette::WindowText, colours.text, colours.window);
        // The sheets show the colour they sit on, the window's or a group
        // box's, all the way to their frame; the About page's picture meets it.
        QColor sheet = colours.window;
        for (QWidget* up = tabs->parentWidget(); up != nullptr && !up->isWindow();
             up = up->parentWidget()) {
            if (qobject_cast<QGroupBox*>(up) != nullptr) {
                sheet = colours.panel;
                break;
            }
        }
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->widget(i)->setAutoFillBackground(true);
            SetRole(*tabs->widget(i), QPalette::Window, sheet);
        }
        return;
    }
    if (qobject_cast<QTabBar*>(&widget) != nullptr) {
        SetTextRole(widget, QPalette::WindowText, colours.text, colours.panel);
        SetRole(widget, QPalette::Button, colours.panel);
        SetTextRole(widget, QPalette::ButtonText, ReadableOn(colours.panel, colours.text),
                    colours.panel);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        RecolourEditBox(*combo, colours);
        // A drop-down list paints its face with the button colour.
        SetRole(*combo, QPalette::Button, colours.edit);
        SetTextRole(*combo, QPalette::ButtonText, ReadableOn(colours.edit, colours.text),
                    colours.edit);
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Disabled, QPalette::Button, DisabledBoxColour(colours));
        palette.setColor(
            QPalette::Disabled, QPalette::ButtonText,
            Blend(DisabledBoxColour(colours), palette.color(QPalette::ButtonText), 0.5));
        combo->setPalette(palette);
        LiftFrames(*combo, colours, dark);
        RecolourList(*combo->view(), colours);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(&widget)) {
        // A scroll box shows colour 6 behind what it holds.
        RecolourEditBox(*scroll, colours);
        SetRole(*scroll, QPalette::Window, colours.edit);
        scroll->viewport()->setAutoFillBackground(true);
        return;
    }
    if (qobject_cast<QLineEdit*>(&widget) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(&widget) != nullptr ||
        qobject_cast<QAbstractScrollArea*>(&widget) != nullptr) {
        RecolourEditBox(widget, colours);
        LiftFrames(widget, colours, dark);
        return;
    }
    if (auto* slider = qobject_cast<QSlider*>(&widget)) {
        LiftFrames(*slider, colours, dark);
        DimDisabledSlider(*slider, colours);
        return;
    }
    if (qobject_cast<QAbstractButton*>(&widget) != nullptr) {
        LiftFrames(widget, colours, dark);
    }
}

}  // namespace

QColor SkinColours::At(int index) const {
    switch (index) {
        case 1:
            return window;
        case 2:
            return panel;
        case 3:
            return gaugeEmpty;
        case 4:
            return gaugeFull;
        case 5:
            return button;
        case 6:
            return edit;
        case 7:
            return text;
        case 8:
            return link;
        default:
            return {};
    }
}

QColor FromSkinColour(std::uint32_t colour) {
    if (!IsSystemColour(colour)) {
        const Rgb rgb = RgbOf(colour);
        return QColor(rgb.red, rgb.green, rgb.blue);
    }
    // The system colours a skin may name, by their index in the low byte.
    const QPalette system = QApplication::palette();
    switch (colour & 0xFFu) {
        case 1:   // desktop
        case 4:   // menu
        case 15:  // button face
            return system.color(QPalette::Button);
        case 5:  // window
            return system.color(QPalette::Base);
        case 6:   // window frame
        case 16:  // button shadow
            return system.color(QPalette::Dark);
        case 7:  // menu text
        case 8:  // window text
            return system.color(QPalette::Text);
        case 13:  // highlight
            return system.color(QPalette::Highlight);
        case 14:  // highlighted text
            return system.color(QPalette::HighlightedText);
        case 17:  // grey text
            return system.color(QPalette::Disabled, QPalette::Text);
        case 18:  // button text
            return system.color(QPalette::ButtonText);
        case 20:  // button highlight
            return system.color(QPalette::Light);
        case 23:  // tool tip text
            return system.color(QPalette::ToolTipText);
        case 24:  // tool tip background
            return system.color(QPalette::ToolTipBase);
        default:
            return system.color(QPalette::Window);
    }
}

QColor ReadableOn(QColor background, QColor preferred) {
    const Rgb chosen = ReadableOn(RgbOfColour(background), RgbOfColour(preferred));
    return QColor(chosen.red, chosen.green, chosen.blue);
}

QPalette SkinPalette(const SkinColours& c) {
    QPalette palette = QApplication::palette();
    const QColor text = ReadableOn(c.edit, c.text);
    const QColor buttonText = ReadableOn(c.button, c.text);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, c.window);
        palette.setColor(group, QPalette::WindowText, off ? Blend(c.window, c.text, 0.5) : c.text);
        palette.setColor(group, QPalette::Base, off ? Blend(c.edit, c.window, 0.5) : c.edit);
        palette.setColor(group, QPalette::AlternateBase, Blend(c.edit, text, 0.06));
        palette.setColor(group, QPalette::Text, off ? Blend(c.edit, text, 0.5) : text);
        palette.setColor(group, QPalette::PlaceholderText, Blend(c.edit, text, 0.5));
        palette.setColor(group, QPalette::Button, c.button);
        palette.setColor(group, QPalette::ButtonText,
                         off ? Blend(c.button, buttonText, 0.5) : buttonText);
        palette.setColor(group, QPalette::Light, Blend(c.button, Qt::white, 0.5));
        palette.setColor(group, QPalette::Midlight, Blend(c.button, Qt::white, 0.25));
        palette.setColor(group, QPalette::Mid, Blend(c.button, Qt::black, 0.25));
        palette.setColor(group, QPalette::Dark, Blend(c.button, Qt::black, 0.45));
        palette.setColor(group, QPalette::Shadow, Blend(c.button, Qt::black, 0.7));
        palette.setColor(group, QPalette::Link, c.link);
        palette.setColor(group, QPalette::LinkVisited, c.link);
    }
    return palette;
}

void RecolourWindow(QWidget& window, const SkinColours& colours) {
    const QPalette palette = SkinPalette(colours);
    const bool dark = IsDark(colours.window);
    window.setPalette(palette);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isWindow()) {
            // Menus and dialogs the window owns do not inherit its colours.
            child->setPalette(palette);
            continue;
        }
        // What lies in such a window (a drop-down's open list) is coloured
        // by its owner.
        if (child->window() != &window) {
            continue;
        }
        RecolourControl(*child, colours, dark);
    }
}

}  // namespace ostrel
