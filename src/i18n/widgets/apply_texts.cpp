#include "i18n/widgets/apply_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <functional>
#include <initializer_list>
#include <string>

#include "i18n/catalogue.h"
#include "platform/paths.h"

namespace ostrel {

std::unique_ptr<CreditLabelBlock> CreditLabels;

namespace {

ShellWindows& Windows() {
    static ShellWindows windows;
    return windows;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Slot(int slot) {
    return Q(CatalogueText(slot));
}

QString Field(int slot, int k) {
    return Q(ListField(CatalogueText(slot), k));
}

QObject* Find(QWidget* root, const char* name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == QLatin1String(name)) {
        return root;
    }
    return root->findChild<QObject*>(QLatin1String(name));
}

// The language group moves from the chooser into the main window; look in both.
QObject* FindLangue(const char* name) {
    if (QObject* found = Find(Windows().langue, name)) {
        return found;
    }
    return Find(Windows().mainForm, name);
}

QTabWidget* TabWidgetOf(QWidget* page) {
    for (QWidget* up = page->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            return tabs;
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
        if (QWidget* box = edit->parentWidget()) {
            if (auto* label = box->findChild<QLabel*>(edit->objectName() + "_EditLabel")) {
                label->setText(text);
            }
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

void SetHint(QObject* target, const QString& text) {
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(text);
    }
}

// Overwrites the form's entries in place; select >= 0 then selects that entry.
void SetItems(QObject* target, std::initializer_list<QString> items, int select) {
    auto* combo = qobject_cast<QComboBox*>(target);
    if (combo == nullptr) {
        return;
    }
    int index = 0;
    for (const QString& item : items) {
        if (index < combo->count()) {
            combo->setItemText(index, item);
        }
        ++index;
    }
    if (select >= 0 && select < combo->count()) {
        combo->setCurrentIndex(select);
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

struct Row {
    const char* name;
    int slot;
};

void ApplyRows(QWidget* root, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        SetCaption(Find(root, row.name), Slot(row.slot));
    }
}

void Priorities(QWidget* root, const char* name) {
    SetItems(Find(root, name), {Slot(24), Slot(25), Slot(26)}, 1);
}

void AfterCompletion(QWidget* root, const char* name) {
    SetItems(Find(root, name), {Slot(227), Slot(228), Slot(232), Slot(229), Slot(230), Slot(231)},
             0);
}

QWidget* CreditPage() {
    QObject* page = Find(Windows().mainForm, "TS_Apropos");
    return qobject_cast<QWidget*>(page);
}

QColor LinkColour() {
    if (QObject* slot = Find(Windows().skin, "ColorDialog8")) {
        const QColor colour = slot->property("color").value<QColor>();
        if (colour.isValid()) {
            return colour;
        }
    }
    return QColor(Qt::blue);
}

void SetDirection(QWidget* widget, Qt::LayoutDirection direction) {
    widget->setLayoutDirection(direction);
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

void ApplyTexts() {
    QWidget* main = Windows().mainForm;

    // Compression page.
    ApplyRows(main, {{"TS_Compression", 0}, {"GB_Comp_IO", 1}, {"LE_Comp_Input", 2}});
    SetCaption(Find(main, "LE_Comp_Output"), Q(ReplaceAll(CatalogueText(3), "µ", "CSO")));
    ApplyRows(main, {{"GB_Comp_Options", 4},
                     {"L_Comp_Format", 112},
                     {"L_Comp_PlusRapide", 6},
                     {"L_Comp_Meilleur", 7},
                     {"L_Comp_Priorite", 8},
                     {"L_Comp_Apres", 9},
                     {"L_Comp_Niveau", 5},
                     {"L_Comp_Avance", 118},
                     {"CB_Comp_Veille", 10},
                     {"CB_Comp_Suppr", 11},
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
                     {"BB_Comp_Stop_Caption", 22}});
    Priorities(main, "CB_Comp_Priorite");
    AfterCompletion(main, "CB_Comp_Apres");

    // About page.
    ApplyRows(main, {{"L_Propos_Version_", 45},
                     {"L_Propos_Web_", 46},
                     {"L_Propos_Mail_", 47},
                     {"L_Propos_Outils_", 48},
                     {"L_Propos_Credits_", 49},
                     {"TS_Apropos", 50}});

    // Decompression page.
    ApplyRows(main, {{"TS_Decompression", 51}, {"GB_Dec_IO", 1}, {"LE_Dec_Input", 52}});
    SetCaption(Find(main, "LE_Dec_Output"), Q(ReplaceAll(CatalogueText(3), "µ", "ISO")));
    ApplyRows(main, {{"GB_Dec_Options", 4},
                     {"CB_Dec_Veille", 10},
                     {"CB_Dec_Suppr", 54},
                     {"CB_Dec_Log", 13},
                     {"L_Dec_Priorite", 55},
                     {"L_Dec_Apres", 56}});
    Priorities(main, "CB_Dec_Priorite");
    AfterCompletion(main, "CB_Dec_Apres");
    ApplyRows(main, {{"GB_Dec_Etat", 57},
                     {"L_Dec_FAD", 58},
                     {"L_Dec_FDS", 16},
                     {"L_Dec_PDLD", 59},
                     {"BB_Dec_Decompress_Caption", 20},
                     {"BB_Dec_Pause_Caption", 21},
                     {"BB_Dec_Stop_Caption", 22},
                     {"L_Dec_Estimation_Temps", 17}});

    // Batch page.
    ApplyRows(main, {{"GB_Lots_Fichiers", 1},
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
                     {"CB_Lots_Log", 13}});
    Priorities(main, "CB_Lots_Priorite");
    AfterCompletion(main, "CB_Lots_Apres");
    ApplyRows(main, {{"L_Lots_Taches", 72}});
    SetItems(Find(main, "CB_Lots_NBProc"), {Slot(73), Slot(74)}, 0);
    ApplyRows(main,
              {{"GB_Lots_Avancement", 77}, {"L_Lots_Progression", 76}, {"L_Lots_Format", 112}});
    SetHeaderRow(
        Find(main, "SG_Lots_Resultats"), [](int c) { return Slot(80 + c); }, 7);
    // Each header names what its column holds: the drive table puts the
    // fields of its list in this order.
    static constexpr int kDriveColumnField[10] = {0, 2, 6, 7, 1, 4, 5, 3, 8, 9};
    SetHeaderRow(
        Find(main, "SG_InfoSys"), [](int c) { return Field(249, kDriveColumnField[c]); }, 10);
    ApplyRows(
        main,
        {{"BB_Lots_Go_Caption", 20}, {"BB_Lots_Pause_Caption", 21}, {"BB_Lots_Stop_Caption", 22}});
    SetHint(Find(main, "CLB_Lots_Fichiers"), Slot(87));

    // About page and options.
    ApplyRows(main, {{"L_Propos_Version", 100}, {"L_Propos_Credits1", 101}, {"TS_Options", 4}});

    // File-search wait window.
    ApplyRows(Windows().wait, {{"GroupBox1", 110}, {"GroupBox2", 111}});

    // Options pages.
    ApplyRows(main, {{"L_Options_Ciso_Comp", 120},
                     {"CB_Options_DAX_Vid", 121},
                     {"CB_Options_DAX_Aud", 122},
                     {"L_Options_Dax_C", 123}});
    SetItems(Find(main, "CB_Options_DAX_NC"), {Slot(125)}, 0);
    ApplyRows(main, {{"L_Options_Dax_NC", 124},
                     {"CB_Options_JISO_Simul", 126},
                     {"CB_Options_JISO_Header", 129},
                     {"L_Options_Algo", 127},
                     {"L_Options_Jiso_Niv", 128},
                     {"L_Options_Jiso_Bloc", 130},
                     {"L_Options_Jiso_Seuil", 131},
                     {"L_Lots_Niveau", 128},
                     {"L_Lots_Avance", 132}});
    ApplyRows(main, {{"B_Options_Update", 151},
                     {"GB_RepDef", 170},
                     {"LE_Options_RepIso", 171},
                     {"LE_Options_RepCso", 172},
                     {"LE_Options_RepTemp", 173},
                     {"L_Options_LettrePsp", 174},
                     {"B_Options_Detecter", 175},
                     {"LE_Options_RepIsoPsp", 176}});

    // Language chooser: every language's own name.
    SetItemsKept(
        FindLangue("CB_Langue"), [](int language) { return Q(Catalogue.At(240, language)); },
        kCatalogueLanguages);

    // CPU meter window.
    QWidget* meter = Windows().vuMeter;
    SetHint(Find(meter, "CG_VUMeter1"), Slot(164));
    SetHint(Find(meter, "CG_VUMeter2"), Slot(162));
    SetHint(Find(meter, "CG_VUMeter3"), Slot(162));
    ApplyRows(meter, {{"L_VUMeter1", 165}, {"L_VUMeter2", 163}, {"L_VUMeter3", 163}});
    if (meter != nullptr) {
        meter->setWindowTitle(Slot(241));
    }

    // Options pages (continued) and other windows.
    ApplyRows(main, {{"L_Options_Ciso_Seuil", 131},
                     {"CB_Options_Ciso_Estimation", 126},
                     {"L_Options_Ciso_Qualite", 242}});
    SetCaption(FindLangue("GB_Langue"), Slot(243));
    SetCaption(FindLangue("CB_AskMe"), Slot(244));
    ApplyRows(main, {{"CB_Options_Ciso_MT", 245}});
    ApplyRows(main, {{"CB_Options_RemplissageAutomatique", 250},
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
                     {"CB_Options_ConfirmeMiseEnVeille", 260},
                     {"CB_Options_DelaiAvantEteindre", 261}});
    ApplyRows(main, {{"GB_Transparence", 262},
                     {"L_Options_TR_Princ", 263},
                     {"L_Options_TR_Batch", 264},
                     {"L_Options_TR_CPU", 265},
                     {"L_Options_TR_Options", 266}});
    if (Windows().pop != nullptr) {
        Windows().pop->setWindowTitle(" " + Slot(118) + " ");
    }
    SetCaption(Find(main, "GB_Options_Avancees"), " " + Slot(132) + " ");
    const char* optionTabs[] = {"TS_Options_CISO",  "TS_Options_DAXJSO", "TS_Options_Page1",
                                "TS_Options_Page2", "TS_Options_Langue", "TS_Options_Skins"};
    for (int k = 0; k < 6; ++k) {
        SetCaption(Find(main, optionTabs[k]), Field(267, k));
    }
    SetItemsKept(
        Find(main, "CB_Options_Temps"), [](int k) { return Field(268, k); }, 5);
    SetHint(Find(main, "L_Options_Ciso_Ext"), Slot(271));
    SetHint(Find(main, "E_Options_Ciso_Ext"), Slot(271));
    ApplyRows(main, {{"PM_CheckAll", 275},
                     {"PM_CheckNone", 276},
                     {"PM_DeleteAll", 277},
                     {"PM_TrierParNom", 278},
                     {"PM_TrierTaille", 279},
                     {"PM_SauverListe", 280}});
    if (Windows().fichiers != nullptr) {
        Windows().fichiers->setWindowTitle(Slot(281));
    }
    if (Windows().detach != nullptr) {
        Windows().detach->setWindowTitle(Slot(77));
    }
    ApplyRows(main, {{"L_Comp_InputCRC32", 283},
                     {"L_Comp_OutputCRC32", 283},
                     {"L_Dec_InputCRC32", 283},
                     {"L_Dec_OutputCRC32", 283}});
    ApplyRows(main, {{"CB_Options_Ciso_Opt", 291},
                     {"L_Options_Ciso_Compress", 295},
                     {"L_Options_Ciso_DoNotCompress", 296},
                     {"L_Options_Ciso_DoNotWrite", 297},
                     {"L_Options_Ciso_VideoFiles", 292},
                     {"L_Options_Ciso_AudioFiles", 293},
                     {"L_Options_Ciso_Update", 294},
                     {"L_Options_Ciso_Ext", 298}});
    ApplyRows(main, {{"GB_Options_Skin", 28}, {"L_SelectSkin", 30}});
    SetCaption(FindLangue("CB_RightLeft"), Slot(29));
    ApplyRows(main, {{"TS_InfoSys", 27}});
    SetCaption(Find(main, "GB_FreeSpace"), " " + Field(249, 7) + " ");

    // The translator credits, rebuilt from scratch.
    FreeCreditLabels();
    CreditLabels = std::make_unique<CreditLabelBlock>();
    CreditLabels->fill(nullptr);
    BuildCreditLabels(*CreditLabels, 88, 225, CatalogueText(107));
}

void BuildCreditLabels(std::span<QLabel*> labels, int left, int top, std::string_view text) {
    QWidget* page = CreditPage();
    // The block holds a fixed number of lines; a longer text is cut there
    // rather than written past the block.
    if (text.empty() || page == nullptr || labels.size() < 2) {
        return;
    }
    const size_t feed = text.find('\n');
    const std::string_view line =
        text.substr(0, feed == std::string_view::npos ? text.size() : feed + 1);
    auto* plain = new QLabel(page);
    plain->setProperty("tag", 1);
    plain->setTextFormat(Qt::PlainText);
    plain->setFont(QFont("Tahoma", 10));
    plain->setAttribute(Qt::WA_TranslucentBackground);
    plain->setText(LabelText(std::string(line)));
    plain->move(left, top);
    labels[0] = plain;
    if (const size_t paren = line.find('('); paren != std::string_view::npos) {
        plain->setText(LabelText(std::string(line.substr(0, paren))));
        plain->adjustSize();
        const size_t end = line.back() == '\n' ? line.size() - 1 : line.size();
        auto* link = new QLabel(page);
        link->setObjectName("CreditLink");
        link->setTextFormat(Qt::PlainText);
        QFont font("Tahoma", 9);
        font.setBold(true);
        font.setUnderline(true);
        link->setFont(font);
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, LinkColour());
        link->setPalette(palette);
        link->setAttribute(Qt::WA_TranslucentBackground);
        link->setCursor(Qt::PointingHandCursor);
        link->setText(LabelText(std::string(line.substr(paren, end - paren))));
        link->adjustSize();
        link->move(plain->x() + plain->width() + 6, plain->y());
        // A label has no click signal; a link-activated rich text would change
        // its caption, so the release of the left button is the click.
        struct ClickFilter : QObject {
            using QObject::QObject;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::MouseButtonRelease) {
                    OpenCreditLink(*static_cast<QLabel*>(watched));
                    return true;
                }
                return false;
            }
        };
        link->installEventFilter(new ClickFilter(link));
        link->show();
        labels[1] = link;
    } else {
        plain->adjustSize();
    }
    plain->show();
    if (feed == std::string_view::npos) {
        return;
    }
    BuildCreditLabels(labels.subspan(2), left, top + 15, text.substr(feed + 1));
}

void FreeCreditLabels() {
    if (!CreditLabels) {
        return;
    }
    for (QLabel* label : *CreditLabels) {
        delete label;
    }
    CreditLabels.reset();
}

QString CreditLinkAddress(const QString& caption) {
    return "http://" + caption.mid(1, caption.size() - 2);
}

void OpenCreditLink(const QLabel& sender) {
    QDesktopServices::openUrl(QUrl(CreditLinkAddress(sender.text())));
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
                SetDirection(edit, Qt::LeftToRight);
                if (QWidget* box = edit->parentWidget()) {
                    if (auto* label = box->findChild<QLabel*>(edit->objectName() + "_EditLabel")) {
                        SetDirection(label, Qt::LeftToRight);
                    }
                }
            } else if (qobject_cast<QComboBox*>(widget) != nullptr) {
                SetDirection(widget, widget->objectName() == "CB_Options_LettrePSP"
                                         ? Qt::LeftToRight
                                         : reading);
            } else if (widget->inherits("QCheckBox") ||
                       qobject_cast<QGroupBox*>(widget) != nullptr) {
                SetDirection(widget, reading);
            }
        }
    }
}

}  // namespace ostrel
