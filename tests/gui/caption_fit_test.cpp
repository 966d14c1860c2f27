// Every caption fits its control in every language: each window is shown,
// each page and options tab in turn, and every visible label, button, check
// box, radio button, group box, tab and drop-down is measured with its font
// against the room its control gives the text.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <map>
#include <set>
#include <tuple>

#include "app/compressor_options_window.h"
#include "app/skelda_output_window.h"
#include "app/tool_usage_window.h"
#include "batch/widgets/detached_grid_window.h"
#include "batch/widgets/detached_list_window.h"
#include "batch/widgets/results_grid.h"
#include "batch/widgets/wait_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "devices/widgets/drive_chooser.h"
#include "engine/widgets/result_window.h"
#include "i18n/widgets/apply_texts.h"
#include "i18n/widgets/language_chooser.h"
#include "shell_fixture.h"

namespace ostrel::test {
namespace {

constexpr int kPersian = 10;

// The largest window we let a language need: a 1024 x 768 screen less a panel.
constexpr QSize kSmallScreen(1024, 740);

// "&" marks the accelerator, "&&" is one "&".
QString Shown(QString text) {
    text.replace("&&", QChar(0xE000));
    text.remove('&');
    text.replace(QChar(0xE000), '&');
    return text;
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

class CaptionFitTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        AddShippedSkin("tovesk3", "tovesk3");
        // Asked again: the chooser shows first, holding its group.
        WriteSettings("1 0 0  tovesk3  \n");
        Start();
    }

    void TearDown() override {
        SetRightToLeft(false);
        ShellTest::TearDown();
    }

    void Language(int language) {
        TF_Langue& chooser = *shell_->F_Langue;
        chooser.CB_Langue()->setCurrentIndex(language);
        chooser.CB_Options_LangueChange(language);
        SetRightToLeft(language == kPersian);
        language_ = language;
    }

    void Fail(const QWidget& control, const QString& text, int needs, int has) {
        failures_.push_back(
            QString("%1 %2 (%3) in %4: \"%5\" needs %6 px, has %7")
                .arg(Catalogue.At(240, language_).c_str())
                .arg(control.objectName().isEmpty() ? QString("(unnamed)") : control.objectName())
                .arg(control.metaObject()->className())
                .arg(control.window()->objectName())
                .arg(text)
                .arg(needs)
                .arg(has)
                .toStdString());
    }

    void Check(const QWidget& control, const QString& text, int needs, int has) {
        if (!text.trimmed().isEmpty() && needs > has &&
            reported_.insert({language_, &control, text}).second) {
            Fail(control, text, needs, has);
        }
    }

    void CheckLabel(const QLabel& label) {
        if (label.text().isEmpty() || label.textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label.text())) {
            // Links and pictures: their own size hint tells.
            if (!label.text().isEmpty()) {
                Check(label, label.text(), label.minimumSizeHint().width(), label.width());
            }
            return;
        }
        const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                         -label.margin(), -label.margin());
        const QString text = label.buddy() != nullptr ? Shown(label.text()) : label.text();
        if (label.wordWrap()) {
            Check(label, text, label.heightForWidth(label.width()), label.height());
            // A word longer than the line cannot be wrapped.
            for (const QString& word : text.split(QRegularExpression("\\s+"))) {
                Check(label, word, label.fontMetrics().horizontalAdvance(word), room.width());
            }
            return;
        }
        Check(label, text, TextWidth(label.fontMetrics(), text), room.width());
        Check(label, text, label.fontMetrics().height() * static_cast<int>(text.count('\n') + 1),
              room.height());
    }

    void CheckButton(const QAbstractButton& button) {
        const QString text = Shown(button.text());
        if (text.isEmpty()) {
            return;
        }
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.rect = button.rect();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<const QToolButton*>(&button) != nullptr) {
            Check(button, text, button.sizeHint().width(), button.width());
            return;
        }
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        Check(button, text, TextWidth(button.fontMetrics(), text), room.width());
    }

    void CheckGroup(const QGroupBox& group) {
        if (group.title().isEmpty()) {
            return;
        }
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.rect = group.rect();
        const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, &group);
        // The style sizes the label to its text; it must lie within the box.
        Check(group, Shown(group.title()), label.right() + 1, group.width());
    }

    void CheckCombo(const QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.rect = combo.rect();
        const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, &combo);
        int room = field.width();
        if (!combo.itemIcon(0).isNull()) {
            room -= combo.iconSize().width() + 4;
        }
        // Every entry, not only the one shown: the user may pick any.
        for (int i = 0; i < combo.count(); ++i) {
            Check(combo, combo.itemText(i), TextWidth(combo.fontMetrics(), combo.itemText(i)),
                  room);
        }
    }

    void CheckTabs(const QTabWidget& tabs) {
        const QTabBar& bar = *tabs.tabBar();
        const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        for (int i = 0; i < bar.count(); ++i) {
            const QString text = Shown(bar.tabText(i));
            const QRect tab = bar.tabRect(i);
            Check(tabs, text, TextWidth(bar.fontMetrics(), text) + padding, tab.width());
            // A tab pushed out of the bar's sight is clipped too.
            Check(tabs, text, tab.right() + 1, bar.width());
        }
    }

    // The grids' first row holds their column names, written with the grid's
    // font or, in the batch's results, with the font its painter draws with.
    void CheckHeaderRow(const QTableWidget& grid) {
        if (grid.rowCount() == 0) {
            return;
        }
        const auto* painter = qobject_cast<const ResultsGridPainter*>(grid.itemDelegate());
        const int padding =
            2 * grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 2;
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* cell = grid.item(0, column);
            if (cell == nullptr || grid.isColumnHidden(column)) {
                continue;
            }
            const QString text = cell->text();
            const int needs = painter != nullptr ? painter->TextWidth(text) + 2
                                                 : TextWidth(grid.fontMetrics(), text) + padding;
            Check(grid, text, needs, grid.columnWidth(column));
        }
    }

    // The chooser's own list: each name, bold as when chosen, after its flag.
    void CheckLanguageList(QComboBox& list) {
        list.showPopup();
        QApplication::processEvents();
        const QAbstractItemView& view = *list.view();
        QFont bold = list.font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int i = 0; i < list.count(); ++i) {
            const int textLeft = view.visualRect(list.model()->index(i, 0)).left() + 76;
            Check(list, list.itemText(i), textLeft + metrics.horizontalAdvance(list.itemText(i)),
                  view.viewport()->width());
        }
        list.hidePopup();
    }

    // A captioned control placed by hand must not reach past its parent,
    // which would cut it off.
    void CheckInsideParent(const QWidget& widget) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            text = button->text();
        }
        const QWidget* parent = widget.parentWidget();
        if (text.isEmpty() || parent == nullptr || widget.isWindow()) {
            return;
        }
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr) {
            return;  // the contents of a scroll area may be larger than it
        }
        Check(widget, text, widget.geometry().right() + 1, parent->width());
        Check(widget, text, widget.geometry().bottom() + 1, parent->height());
    }

    // Where a caption's text can be: its box, less the empty lines that a
    // caption ending in line feeds keeps at its foot.
    static QRect InkBox(const QWidget& widget) {
        QRect box = widget.geometry();
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            QString text = label->text();
            while (text.endsWith('\n')) {
                text.chop(1);
                box.setHeight(box.height() - label->fontMetrics().height());
            }
        }
        return box;
    }

    // Two captions placed over each other hide each other.
    void CheckNoOverlaps(const QWidget& window) {
        std::map<const QWidget*, std::vector<const QWidget*>> byParent;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            const QString text = label != nullptr    ? label->text()
                                 : button != nullptr ? button->text()
                                                     : QString();
            if (!text.trimmed().isEmpty() && widget->isVisibleTo(&window)) {
                byParent[widget->parentWidget()].push_back(widget);
            }
        }
        for (const auto& [parent, captions] : byParent) {
            for (size_t i = 0; i < captions.size(); ++i) {
                for (size_t j = i + 1; j < captions.size(); ++j) {
                    const QRect both = InkBox(*captions[i]) & InkBox(*captions[j]);
                    // Lines set closer than their fonts' full height (the
                    // credits) touch only with their empty leading.
                    const int lower = std::min(captions[i]->height(), captions[j]->height());
                    if (both.height() * 3 > lower && both.width() > 0 &&
                        reported_.insert({language_, captions[i], captions[j]->objectName()})
                            .second) {
                        Fail(*captions[i], "over " + captions[j]->objectName(), both.width(), 0);
                    }
                }
            }
        }
    }

    // Every visible control of `window` as it is laid out now.
    void CheckWindow(QWidget& window) {
        // A caption change asks for a new layout, which may grow the window,
        // which lays out again.
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window)) {
                continue;
            }
            CheckInsideParent(*widget);
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                CheckLabel(*label);
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                CheckButton(*button);
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                CheckGroup(*group);
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                CheckCombo(*combo);
            } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                CheckTabs(*tabs);
            } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
                CheckHeaderRow(*grid);
            }
        }
        CheckNoOverlaps(window);
        const QSize needs = window.minimumSizeHint();
        if (needs.width() > kSmallScreen.width() || needs.height() > kSmallScreen.height()) {
            failures_.push_back(QString("%1 window %2 needs %3 x %4 px")
                                    .arg(Catalogue.At(240, language_).c_str())
                                    .arg(window.objectName())
                                    .arg(needs.width())
                                    .arg(needs.height())
                                    .toStdString());
        }
    }

    void CheckShown(QWidget* window) {
        ASSERT_NE(window, nullptr);
        window->show();
        CheckWindow(*window);
        window->hide();
    }

    // Every page of the main window and every tab of the options page.
    void CheckMainForm() {
        const MainFormControls& c = Main().Controls();
        for (int page = 0; page < c.pages->count(); ++page) {
            c.pages->setCurrentIndex(page);
            if (page == static_cast<int>(MainPage::kOptions)) {
                for (int sheet = 0; sheet < c.options.tabs->count(); ++sheet) {
                    c.options.tabs->setCurrentIndex(sheet);
                    CheckWindow(Main());
                }
            } else {
                CheckWindow(Main());
            }
        }
        c.pages->setCurrentIndex(0);
    }

    std::string Report() const {
        std::string report;
        for (const std::string& failure : failures_) {
            report += failure + "\n";
        }
        return report;
    }

    int language_ = 0;
    // Each fault once, though its control is seen on several tabs.
    std::set<std::tuple<int, const QWidget*, QString>> reported_;
    std::vector<std::string> failures_;
};

TEST_F(CaptionFitTest, EveryCaptionFitsItsControlInEveryLanguage) {
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        Language(language);
        CheckWindow(*shell_->F_Langue);
        CheckLanguageList(*shell_->F_Langue->CB_Langue());
    }
    shell_->F_Langue->Button1Click();
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        Language(language);
        CheckMainForm();
        CheckShown(shell_->F_Wait.get());
        CheckShown(shell_->F_VUMeter.get());
        CheckShown(shell_->F_Results.get());
        CheckShown(shell_->F_Detach.get());
        CheckShown(shell_->F_Fichiers.get());
        CheckShown(shell_->F_Drive.get());
        CheckShown(shell_->F_Pop.get());
        CheckShown(shell_->F_Pop2.get());
        CheckShown(shell_->F_Skelda.get());
    }
    EXPECT_TRUE(failures_.empty()) << failures_.size() << " captions do not fit:\n" << Report();
}

}  // namespace
}  // namespace ostrel::test
