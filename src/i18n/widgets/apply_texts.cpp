#include "i18n/widgets/apply_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "i18n/widgets/credit_labels.h"
#include "i18n/widgets/qt_translations.h"
#include "platform/paths.h"

namespace ostrel {

namespace {

ShellWindows& Windows() {
    static ShellWindows windows;
    return windows;
}

// The window a table line's control lives in. The language group moves from
// the chooser into the main window: it is looked for in both.
enum class In { kMain, kLanguage, kWait, kMeter, kPop, kFiles, kDetach };

// Where a line's text goes.
enum class Put {
    kCaption,  // the control's caption (a window: its title; a tab: its tab text)
    kHint,     // the tool tip
    kTitle,    // the window's title as it stands (no mnemonic handling)
};

// How a line's text is made from its slot.
enum class Form {
    kPlain,
    kPadded,     // a space on each side
    kCsoOutput,  // "µ" names the format chosen in CB_Comp_Format (CSO, DAX, JSO)
    kIsoOutput,  // "µ" names the format: ISO
};

struct TextLine {
    const char* name;  // nullptr: the window itself
    int slot;
    int field = -1;  // -1: the whole text, else that field of the slot's list
    Put put = Put::kCaption;
    In in = In::kMain;
    Form form = Form::kPlain;
};

// Every caption, hint and title, in the order they are written.
constexpr TextLine kTextLines[] = {
    // Compression page.
    {"TS_Compression", 0},
    {"GB_Comp_IO", 1},
    {"LE_Comp_Input", 2},
    {.name = "LE_Comp_Output", .slot = 3, .form = Form::kCsoOutput},
    {"GB_Comp_Options", 4},
    {"L_Comp_Format", 112},
    {"L_Comp_PlusRapide", 6},
    {"L_Comp_Meilleur", 7},
    {"L_Comp_Priorite", 8},
    {"L_Comp_Apres", 9},
    {"L_Comp_Niveau", 5},
    {"L_Comp_Avance", 118},
    {"CB_Comp_Veille", 10},
    {"CB_Comp_Suppr", 11},
    {"CB_Comp_Verifier", 12},
    {"CB_Comp_EnvoyerPSP", 168},
    {"CB_Dec_EnvoyerPSP", 168},
    {"CB_Comp_Log", 13},
    {"GB_Comp_Etat", 14},
    {"L_Comp_FAC", 15},
    {"L_Comp_FDS", 16},
    {"L_Comp_Estimation_Temps", 17},
    {"L_Comp_TauxC", 18},
    {"L_Comp_PDLC", 19},
    {"BB_Comp_Compress_Caption", 20},
    {"BB_Comp_Pause_Caption", 21},
    {"BB_Comp_Stop_Caption", 22},
    // About page.
    {"L_Propos_Version_", 45},
    {"L_Propos_Web_", 46},
    {"L_Propos_Mail_", 47},
    {"L_Propos_Outils_", 48},
    {"L_Propos_Credits_", 49},
    {"TS_Apropos", 50},
    // Decompression page.
    {"TS_Decompression", 51},
    {"GB_Dec_IO", 1},
    {"LE_Dec_Input", 52},
    {.name = "LE_Dec_Output", .slot = 3, .form = Form::kIsoOutput},
    {"GB_Dec_Options", 4},
    {"CB_Dec_Veille", 10},
    {"CB_Dec_Suppr", 54},
    {"CB_Dec_Log", 13},
    {"L_Dec_Priorite", 55},
    {"L_Dec_Apres", 56},
    {"GB_Dec_Etat", 57},
    {"L_Dec_FAD", 58},
    {"L_Dec_FDS", 16},
    {"L_Dec_PDLD", 59},
    {"BB_Dec_Decompress_Caption", 20},
    {"BB_Dec_Pause_Caption", 21},
    {"BB_Dec_Stop_Caption", 22},
    {"L_Dec_Estimation_Temps", 17},
    // Batch page.
    {"GB_Lots_Fichiers", 1},
    {"L_Lots_Ajout_Fichiers", 65},
    {"L_Lots_Ajout_Rep", 66},
    {"CB_Lots_SousDossiers", 67},
    {"CB_Lots_Iso", 68},
    {"CB_Lots_Cso", 69},
    {"CB_Lots_Dax", 160},
    {"CB_Lots_Jiso", 161},
    {"LE_Lots_DirSave", 70},
    {"TS_Lots", 71},
    {"GB_Lots_Options", 4},
    {"L_Lots_Priorite", 91},
    {"L_Lots_Apres", 92},
    {"CB_Lots_Veille", 10},
    {"CB_Lots_Suppr", 79},
    {"CB_Lots_EnvoyerPSP", 169},
    {"CB_Lots_Log", 13},
    {"L_Lots_Taches", 72},
    {"GB_Lots_Avancement", 77},
    {"L_Lots_Progression", 76},
    {"L_Lots_Format", 112},
    {"BB_Lots_Go_Caption", 20},
    {"BB_Lots_Pause_Caption", 21},
    {"BB_Lots_Stop_Caption", 22},
    {.name = "CLB_Lots_Fichiers", .slot = 87, .put = Put::kHint},
    {"L_Propos_Version", 100},
    {"L_Propos_Credits1", 101},
    {"TS_Options", 4},
    // File-search wait window.
    {.name = "GroupBox1", .slot = 110, .in = In::kWait},
    {.name = "GroupBox2", .slot = 111, .in = In::kWait},
    // Options pages.
    {"L_Options_Ciso_Comp", 120},
    {"CB_Options_DAX_Vid", 121},
    {"CB_Options_DAX_Aud", 122},
    {"L_Options_Dax_C", 123},
    {"L_Options_Dax_NC", 124},
    {.name = "L_Options_Dax_NC", .slot = Msg::kPspMisreadsNcAreas, .put = Put::kHint},
    {.name = "CB_Options_DAX_NC", .slot = Msg::kPspMisreadsNcAreas, .put = Put::kHint},
    {.name = "CB_Options_DAX_Vid", .slot = Msg::kPspMisreadsNcAreas, .put = Put::kHint},
    {.name = "CB_Options_DAX_Aud", .slot = Msg::kPspMisreadsNcAreas, .put = Put::kHint},
    {"CB_Options_JISO_Simul", 126},
    {"CB_Options_JISO_Header", 129},
    {"L_Options_Algo", 127},
    {"L_Options_Jiso_Niv", 128},
    {"L_Options_Jiso_Bloc", 130},
    {"L_Options_Jiso_Seuil", 131},
    {"L_Lots_Niveau", 128},
    {"L_Lots_Avance", 132},
    {"B_Options_Update", 151},
    {"GB_RepDef", 170},
    {"LE_Options_RepIso", 171},
    {"LE_Options_RepCso", 172},
    {"LE_Options_RepTemp", 173},
    {"L_Options_LettrePsp", 174},
    {"B_Options_Detecter", 175},
    {"LE_Options_RepIsoPsp", 176},
    // CPU meter window.
    {.name = "CG_VUMeter1", .slot = 164, .put = Put::kHint, .in = In::kMeter},
    {.name = "CG_VUMeter2", .slot = 162, .put = Put::kHint, .in = In::kMeter},
    {.name = "CG_VUMeter3", .slot = 162, .put = Put::kHint, .in = In::kMeter},
    {.name = "L_VUMeter1", .slot = 165, .in = In::kMeter},
    {.name = "L_VUMeter2", .slot = 163, .in = In::kMeter},
    {.name = "L_VUMeter3", .slot = 163, .in = In::kMeter},
    {.name = nullptr, .slot = 241, .put = Put::kTitle, .in = In::kMeter},
    // Options pages (continued), the language group and other windows.
    {"L_Options_Ciso_Seuil", 131},
    {"CB_Options_Ciso_Estimation", 126},
    {"L_Options_Ciso_Qualite", 242},
    {.name = "GB_Langue", .slot = 243, .in = In::kLanguage},
    {.name = "CB_AskMe", .slot = 244, .in = In::kLanguage},
    {"CB_Options_Ciso_MT", 245},
    {"CB_Options_RemplissageAutomatique", 250},
    {"CB_Options_RetourDossier", 251},
    {"CB_Options_PermettreHP", 252},
    {"CB_Options_KillBeforeQuit", 253},
    {"CB_Options_ForcerKillHalt", 254},
    {"CB_Options_Collision", 255},
    {"CB_Options_Redirection", 269},
    {"CB_Options_ConfirmeStopOperation", 256},
    {"CB_Options_ConfirmeSuppr", 257},
    {"CB_Options_SupprDefinitive", 258},
    {"CB_Options_SupprimerIncomplet", 259},
    {"CB_Options_Notifier", 351},
    {"CB_Options_ConfirmeMiseEnVeille", 260},
    {"CB_Options_DelaiAvantEteindre", 261},
    {"GB_Transparence", 262},
    {"L_Options_TR_Princ", 263},
    {"L_Options_TR_Batch", 264},
    {"L_Options_TR_CPU", 265},
    {"L_Options_TR_Options", 266},
    {.name = nullptr, .slot = 118, .put = Put::kTitle, .in = In::kPop, .form = Form::kPadded},
    {.name = "GB_Options_Avancees", .slot = 132, .form = Form::kPadded},
    {.name = "TS_Options_CISO", .slot = 267, .field = 0},
    {.name = "TS_Options_DAXJSO", .slot = 267, .field = 1},
    {.name = "TS_Options_Page1", .slot = 267, .field = 2},
    {.name = "TS_Options_Page2", .slot = 267, .field = 3},
    {.name = "TS_Options_Langue", .slot = 267, .field = 4},
    {.name = "TS_Options_Skins", .slot = 267, .field = 5},
    {.name = "L_Options_Ciso_Ext", .slot = 271, .put = Put::kHint},
    {.name = "E_Options_Ciso_Ext", .slot = 271, .put = Put::kHint},
    {"PM_CheckAll", 275},
    {"PM_CheckNone", 276},
    {"PM_DeleteAll", 277},
    {"PM_TrierParNom", 278},
    {"PM_TrierTaille", 279},
    {"PM_SauverListe", 280},
    {"PM_Details", 356},
    {.name = nullptr, .slot = 281, .put = Put::kTitle, .in = In::kFiles},
    {.name = nullptr, .slot = 77, .put = Put::kTitle, .in = In::kDetach},
    {"L_Comp_InputCRC32", 283},
    {"L_Comp_OutputCRC32", 283},
    {"L_Dec_InputCRC32", 283},
    {"L_Dec_OutputCRC32", 283},
    {"L_Dec_InputDetails", 356},
    {"CB_Options_Ciso_Opt", 291},
    {"L_Options_Ciso_Compress", 295},
    {"L_Options_Ciso_DoNotCompress", 296},
    {"L_Options_Ciso_DoNotWrite", 297},
    {"L_Options_Ciso_VideoFiles", 292},
    {"L_Options_Ciso_AudioFiles", 293},
    {"L_Options_Ciso_Update", 294},
    {"L_Options_Ciso_Ext", 298},
    {"GB_Options_Skin", 28},
    {"L_SelectSkin", 30},
    {.name = "CB_RightLeft", .slot = 29, .in = In::kLanguage},
    {"TS_InfoSys", 27},
    {.name = "GB_FreeSpace", .slot = 249, .field = 7, .form = Form::kPadded},
};

// Drop-downs whose entries are catalogue texts; applying them selects an entry.
struct ChoiceLine {
    const char* name;
    std::span<const int> entries;
    int select;
};

constexpr int kPriorities[] = {24, 25, 26};
constexpr int kAfterCompletion[] = {227, 228, 232, 229, 230, 231};
constexpr int kBatchTasks[] = {73, 74};
constexpr int kDaxNcIgnored[] = {125};

constexpr ChoiceLine kChoiceLines[] = {
    {"CB_Comp_Priorite", kPriorities, 1}, {"CB_Comp_Apres", kAfterCompletion, 0},
    {"CB_Dec_Priorite", kPriorities, 1},  {"CB_Dec_Apres", kAfterCompletion, 0},
    {"CB_Lots_Priorite", kPriorities, 1}, {"CB_Lots_Apres", kAfterCompletion, 0},
    {"CB_Lots_NBProc", kBatchTasks, 0},   {"CB_Options_DAX_NC", kDaxNcIgnored, 0},
};

// The fields of one slot as entries, the selection kept.
struct FieldChoiceLine {
    const char* name;
    int slot;
    int count;
};

constexpr FieldChoiceLine kFieldChoiceLines[] = {{"CB_Options_Temps", 268, 5}};

// Grids whose first row names the columns.
constexpr const char* kResultsGrid = "SG_Lots_Resultats";
constexpr int kResultsHeaders = 80;  // slots 80..86
constexpr const char* kDrivesGrid = "SG_InfoSys";
// Each header names what its column holds: the drive table puts the fields
// of its list in this order.
constexpr int kDriveColumnField[10] = {0, 2, 6, 7, 1, 4, 5, 3, 8, 9};
constexpr int kDriveHeaders = 249;

// The chooser's list of languages, each in its own language.
constexpr const char* kLanguageList = "CB_Langue";
constexpr int kLanguageNames = 240;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Slot(int slot) {
    return Q(CatalogueText(slot));
}

QString Field(int slot, int k) {
    return Q(ListField(CatalogueText(slot), k));
}

QWidget* WindowOf(In in) {
    const ShellWindows& w = Windows();
    switch (in) {
        case In::kMain:
            return w.mainForm;
        case In::kLanguage:
            return w.langue;
        case In::kWait:
            return w.wait;
        case In::kMeter:
            return w.vuMeter;
        case In::kPop:
            return w.pop;
        case In::kFiles:
            return w.fichiers;
        case In::kDetach:
            break;
    }
    return w.detach;
}

QObject* Find(QWidget* root, const char* name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (name == nullptr || root->objectName() == QLatin1String(name)) {
        return root;
    }
    return root->findChild<QObject*>(QLatin1String(name));
}

QObject* Target(In in, const char* name) {
    if (QObject* found = Find(WindowOf(in), name)) {
        return found;
    }
    return in == In::kLanguage ? Find(Windows().mainForm, name) : nullptr;
}

QTabWidget* TabWidgetOf(QWidget* page) {
    for (QWidget* up = page->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            return tabs;
        }
    }
    return nullptr;
}

// The caption label of a labelled edit: the label whose buddy it is.
QLabel* EditLabel(const QLineEdit& edit) {
    if (QWidget* box = edit.parentWidget()) {
        for (QLabel* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == &edit) {
                return label;
            }
        }
    }
    return nullptr;
}

// A lone "&" before a space is text, not a keyboard mnemonic.
QString MnemonicSafe(QString text) {
    return text.replace("& ", "&& ").replace("&&& ", "&& ");
}

// Writes a caption the way the control shows one.
void SetCaption(QObject* target, const QString& given) {
    const QString text = MnemonicSafe(given);
    if (target == nullptr) {
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        if (QLabel* label = EditLabel(*edit)) {
            label->setText(text);
        }
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(label->buddy() != nullptr ? text : LabelText(given.toStdString()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
        group->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        if (widget->isWindow()) {
            widget->setWindowTitle(text);
        } else if (QTabWidget* tabs = TabWidgetOf(widget)) {
            const int index = tabs->indexOf(widget);
            if (index >= 0) {
                tabs->setTabText(index, text);
            }
        }
    }
}

QString TextOf(const TextLine& line) {
    const std::string text =
        line.field < 0 ? CaptionText(line.slot) : ListField(CaptionText(line.slot), line.field);
    switch (line.form) {
        case Form::kPlain:
            break;
        case Form::kPadded:
            return " " + Q(text) + " ";
        case Form::kCsoOutput: {
            const auto* format = qobject_cast<QComboBox*>(Target(In::kMain, "CB_Comp_Format"));
            const QString name = format != nullptr && !format->currentText().isEmpty()
                                     ? format->currentText()
                                     : QStringLiteral("CSO");
            return Q(text).replace(QStringLiteral("µ"), name);
        }
        case Form::kIsoOutput:
            return Q(ReplaceAll(text, "µ", "ISO"));
    }
    return Q(text);
}

void ApplyLine(const TextLine& line) {
    QObject* target = Target(line.in, line.name);
    if (target == nullptr) {
        return;
    }
    const QString text = TextOf(line);
    switch (line.put) {
        case Put::kCaption:
            SetCaption(target, text);
            break;
        case Put::kHint:
            if (auto* widget = qobject_cast<QWidget*>(target)) {
                widget->setToolTip(LabelText(text.toStdString()));
            }
            break;
        case Put::kTitle:
            if (auto* widget = qobject_cast<QWidget*>(target)) {
                widget->setWindowTitle(LabelText(text.toStdString()));
            }
            break;
    }
}

// Overwrites the form's entries in place; select >= 0 then selects that entry.
void ApplyChoices(const ChoiceLine& line) {
    auto* combo = qobject_cast<QComboBox*>(Find(Windows().mainForm, line.name));
    if (combo == nullptr) {
        return;
    }
    int index = 0;
    for (const int slot : line.entries) {
        if (index < combo->count()) {
            combo->setItemText(index, Slot(slot));
        }
        ++index;
    }
    if (line.select >= 0 && line.select < combo->count()) {
        combo->setCurrentIndex(line.select);
    }
}

void SetItemsKept(QObject* target, const std::function<QString(int)>& itemText, int count) {
    auto* combo = qobject_cast<QComboBox*>(target);
    if (combo == nullptr) {
        return;
    }
    const int kept = combo->currentIndex();
    for (int i = 0; i < count && i < combo->count(); ++i) {
        combo->setItemText(i, itemText(i));
    }
    combo->setCurrentIndex(kept);
}

void SetHeaderRow(QObject* target, const std::function<QString(int)>& header, int columns) {
    auto* grid = qobject_cast<QTableWidget*>(target);
    if (grid == nullptr || grid->rowCount() == 0) {
        return;
    }
    for (int column = 0; column < columns && column < grid->columnCount(); ++column) {
        auto* cell = grid->item(0, column);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            grid->setItem(0, column, cell);
        }
        cell->setText(header(column));
    }
}

// A column is never narrower than the name in its first row.
void WidenToHeaders(QObject* target) {
    auto* grid = qobject_cast<QTableWidget*>(target);
    if (grid == nullptr || grid->rowCount() == 0) {
        return;
    }
    const int padding =
        2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 6;
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (const QTableWidgetItem* cell = grid->item(0, column)) {
            const int needs = grid->fontMetrics().horizontalAdvance(cell->text()) + padding;
            grid->setColumnWidth(column, std::max(grid->columnWidth(column), needs));
        }
    }
}

// A drop-down's own list follows the drop-down.
bool InsideCombo(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SetShellWindows(const ShellWindows& windows) {
    Windows() = windows;
}

const ShellWindows& CurrentShellWindows() {
    return Windows();
}

QString LabelText(const std::string& text) {
    return Q(ReplaceAll(text, "&&", "&"));
}

QColor CreditLinkColour() {
    if (QObject* slot = Find(Windows().skin, "ColorDialog8")) {
        const QColor colour = slot->property("color").value<QColor>();
        if (colour.isValid()) {
            return colour;
        }
    }
    return QColor(Qt::blue);
}

void ApplyTexts() {
    UseQtTranslations(CurrentLanguage);
    for (const TextLine& line : kTextLines) {
        ApplyLine(line);
    }
    for (const ChoiceLine& line : kChoiceLines) {
        ApplyChoices(line);
    }
    QWidget* main = Windows().mainForm;
    for (const FieldChoiceLine& line : kFieldChoiceLines) {
        SetItemsKept(
            Find(main, line.name), [&line](int k) { return Field(line.slot, k); }, line.count);
    }
    SetItemsKept(
        Target(In::kLanguage, kLanguageList),
        [](int language) { return Q(Catalogue.At(kLanguageNames, language)); },
        kCatalogueLanguages);
    SetHeaderRow(
        Find(main, kResultsGrid), [](int c) { return Slot(kResultsHeaders + c); }, 7);
    SetHeaderRow(
        Find(main, kDrivesGrid), [](int c) { return Field(kDriveHeaders, kDriveColumnField[c]); },
        10);
    WidenToHeaders(Find(main, kDrivesGrid));
    if (CreditLabels* credits = Windows().credits) {
        credits->Rebuild(225, CreditLinkColour());
    }
}

std::vector<std::string> MissingTextTargets() {
    std::vector<std::string> missing;
    const auto check = [&missing](QObject* found, const char* name) {
        if (found == nullptr) {
            missing.emplace_back(name != nullptr ? name : "(window)");
        }
    };
    for (const TextLine& line : kTextLines) {
        check(Target(line.in, line.name), line.name);
    }
    QWidget* main = Windows().mainForm;
    for (const ChoiceLine& line : kChoiceLines) {
        check(qobject_cast<QComboBox*>(Find(main, line.name)), line.name);
    }
    for (const FieldChoiceLine& line : kFieldChoiceLines) {
        check(qobject_cast<QComboBox*>(Find(main, line.name)), line.name);
    }
    check(qobject_cast<QComboBox*>(Target(In::kLanguage, kLanguageList)), kLanguageList);
    check(qobject_cast<QTableWidget*>(Find(main, kResultsGrid)), kResultsGrid);
    check(qobject_cast<QTableWidget*>(Find(main, kDrivesGrid)), kDrivesGrid);
    return missing;
}

void SetRightToLeft(bool on) {
    const ShellWindows& w = Windows();
    const Qt::LayoutDirection reading = on ? Qt::RightToLeft : Qt::LeftToRight;
    for (QWidget* window : {w.mainForm, w.skelda, w.detach, w.drive, w.fichiers, w.langue, w.pop,
                            w.pop2, w.results, w.vuMeter, w.wait}) {
        if (window == nullptr) {
            continue;
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                // Paths always read left to right.
                edit->setLayoutDirection(Qt::LeftToRight);
                if (QLabel* label = EditLabel(*edit)) {
                    label->setLayoutDirection(Qt::LeftToRight);
                }
            } else if (qobject_cast<QComboBox*>(widget) != nullptr) {
                // The PSP's drive is a path too.
                widget->setLayoutDirection(
                    widget->objectName() == "CB_Options_LettrePSP" ? Qt::LeftToRight : reading);
            } else if (widget->inherits("QCheckBox") ||
                       qobject_cast<QGroupBox*>(widget) != nullptr) {
                widget->setLayoutDirection(reading);
            }
        }
        // Lists and grids keep their reading order, which a turned group
        // around them would otherwise hand down: they show paths, and a
        // path read right to left puts its leading "/" at its end.
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!InsideCombo(*view)) {
                view->setLayoutDirection(Qt::LeftToRight);
            }
        }
    }
}

}  // namespace ostrel
