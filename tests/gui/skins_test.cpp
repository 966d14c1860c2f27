// Skins: the list, the preview of a skin's description and colours, and
// its application to the pictures and colours of every window.
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/compressor_options_window.h"
#include "app/options/skin_tab.h"
#include "batch/widgets/detached_grid_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "i18n/widgets/credit_labels.h"
#include "i18n/widgets/language_chooser.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"
#include "ui/readable_colour.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/ratio_pie.h"
#include "ui/widgets/skin_window.h"

namespace ostrel::test {
namespace {

QImage Flat(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The picture shows the file's image, pixel for pixel.
bool Shows(const QPixmap& picture, const std::string& file) {
    const QImage expected(QString::fromStdString(file));
    return !expected.isNull() && Flat(picture.toImage()) == Flat(expected);
}

QColor WindowColour(const QWidget& widget) {
    return widget.palette().color(QPalette::Window);
}

// As the control shows it while enabled (some start disabled).
QColor TextColour(const QWidget& widget) {
    return widget.palette().color(QPalette::Active, QPalette::WindowText);
}

// The most frequent colour of a picture, taken as its background, and how
// far its most distinct pixel stands out from it (1 to 21).
struct Legibility {
    QColor background;
    double contrast = 1.0;
    QColor distinct;
};

Legibility LegibilityOf(const QImage& picture) {
    const QImage image = Flat(picture);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    if (counts.empty()) {
        return {};
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    const auto rgb = [](QRgb c) { return Rgb{qRed(c), qGreen(c), qBlue(c)}; };
    Legibility result{QColor::fromRgb(most->first), 1.0, QColor::fromRgb(most->first)};
    for (const auto& [colour, count] : counts) {
        const double contrast = ContrastRatio(rgb(colour), rgb(most->first));
        if (contrast > result.contrast) {
            result.contrast = contrast;
            result.distinct = QColor::fromRgb(colour);
        }
    }
    return result;
}

class SkinsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
    }

    Shell& StartWith(const std::string& skin) {
        WriteSettings("0 0 0  " + skin + "  \n");
        return Start();
    }

    SkinTab& Skins() const { return *shell_->skins; }
    TF_Skin& Store() const { return *shell_->F_Skin; }
    const MainFormControls& C() const { return Main().Controls(); }

    void Choose(const QString& entry) const {
        QComboBox* skins = C().options.skins;
        skins->setCurrentIndex(skins->findText(entry));
        ASSERT_EQ(skins->currentText(), entry);
        Skins().CB_SKINSChange();
    }

    std::string SkinFile(const std::string& skin, const std::string& file) const {
        return folder_.path() + "/skins/" + skin + "/" + file;
    }

    void WriteSkinFile(const std::string& skin, const std::string& file,
                       const std::string& content) const {
        std::filesystem::create_directories(folder_.path() + "/skins/" + skin);
        folder_.Write("skins/" + skin + "/" + file, content);
    }
};

TEST_F(SkinsTest, TheListHoldsEverySkinFolderAndAChoiceShowsItsDescription) {
    AddSkins({"Blue", "Red"});
    WriteSkinFile("Red", "info.txt", "A red skin\nwith two lines");
    folder_.Write("skins/not-a-skin.txt", "files are not skins");
    StartWith("Blue");
    QComboBox* skins = C().options.skins;
    ASSERT_EQ(skins->count(), 2);
    EXPECT_EQ(skins->itemText(0), " Blue");
    EXPECT_EQ(skins->itemText(1), " Red");
    // Neither has pictures: their previews say so, and nothing else changes.
    dialogs_.messages.clear();
    Choose(" Red");
    EXPECT_EQ(C().options.skinDescription->text(), "A red skin\nwith two lines");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].find("skins/Red/vorn_compress.png"), std::string::npos)
        << dialogs_.messages[0];
    Choose(" Blue");
    EXPECT_EQ(C().options.skinDescription->text(), "No information");
}

TEST_F(SkinsTest, AFifthLineOf0000FFGivesPureRedWindowsWhenApplied) {
    AddShippedSkin("tovesk3", "tovesk3");
    AddShippedSkin("tovesk3", "Red");
    WriteSkinFile(
        "Red", "colors.txt",
        "316\n8\n115\n76\n0000FF\nEEEEEE\n00FFFF\nFF0000\nDDDDDD\nFFFFFF\n102030\nFF8000\n");
    StartWith("tovesk3");
    Choose(" Red");
    EXPECT_EQ(Store().Colour(1), QColor(255, 0, 0));
    // Previewing only stores the colours; the windows change when applied.
    EXPECT_NE(WindowColour(Main()), QColor(255, 0, 0));
    ASSERT_TRUE(Skins().Options_Panel_PreviewClick());
    EXPECT_EQ(WindowColour(Main()), QColor(255, 0, 0));
    EXPECT_EQ(WindowColour(*shell_->F_Pop), QColor(255, 0, 0));
    EXPECT_EQ(C().compression.pie->Colour(), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(C().compression.pieBack->Colour(), QColor(0xFF, 0xFF, 0x00));
}

TEST_F(SkinsTest, EveryControlTakesItsColour) {
    AddShippedSkin("Nocturne", "Nocturne");
    StartWith("Nocturne");
    const SkinColours c = Store().Colours();
    EXPECT_EQ(c.window, QColor(0x2A, 0x2F, 0x37));
    EXPECT_EQ(WindowColour(Main()), c.window);
    // Labels colour 7, links (tag 1) colour 8.
    EXPECT_EQ(TextColour(*C().compression.status), c.text);
    EXPECT_EQ(TextColour(*C().options.skinDescription), c.text);
    for (QLabel* link : {C().about.web, C().about.mail, C().banner.mail, C().options.skeldaLink}) {
        EXPECT_EQ(TextColour(*link), c.link) << link->objectName().toStdString();
    }
    // The translator credits were laid out again, their links in colour 8.
    int links = 0;
    const auto credits = Main().Credits().Labels();
    for (size_t i = 1; i < credits.size(); i += 2) {
        if (credits[i] != nullptr) {
            EXPECT_EQ(TextColour(*credits[i]), c.link) << credits[i]->text().toStdString();
            ++links;
        }
    }
    EXPECT_GT(links, 0);
    // Edits and drop-downs colour 6 with readable text; group boxes colour 2.
    EXPECT_EQ(C().compression.job.input.edit->palette().color(QPalette::Base), c.edit);
    EXPECT_EQ(C().compression.job.input.edit->palette().color(QPalette::Text), c.text);
    EXPECT_EQ(C().compression.job.priority->palette().color(QPalette::Button), c.edit);
    EXPECT_EQ(C().batch.results->palette().color(QPalette::Base), c.edit);
    // A disabled box does not look ready for typing: it leans to the panel.
    const QPalette off = C().options.skeldaExtensions->palette();
    EXPECT_NE(off.color(QPalette::Disabled, QPalette::Base), c.edit);
    EXPECT_LT(
        std::abs(off.color(QPalette::Disabled, QPalette::Base).lightness() - c.panel.lightness()),
        std::abs(off.color(QPalette::Disabled, QPalette::Base).lightness() - c.edit.lightness()));
    EXPECT_NE(off.color(QPalette::Disabled, QPalette::Text),
              off.color(QPalette::Disabled, QPalette::Base));
    auto* group = qobject_cast<QGroupBox*>(C().options.skins->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(WindowColour(*group), c.panel);
    EXPECT_TRUE(group->autoFillBackground());
    // Picture buttons colour 5; gauges colour 4 on colour 3.
    EXPECT_EQ(WindowColour(*C().compression.job.go), c.button);
    EXPECT_EQ(C().compression.job.gauge->Foreground(), c.gaugeFull);
    EXPECT_EQ(C().compression.job.gauge->Background(), c.gaugeEmpty);
}

TEST_F(SkinsTest, TheBatchGridsHeaderTakesTheSkinsColoursAsItsCellsDo) {
    AddShippedSkin("Nocturne", "Nocturne");
    AddShippedSkin("Contrast", "Contrast");
    StartWith("Nocturne");
    Main().show();
    QTableWidget* grid = C().batch.results;
    const auto pixel = [grid](int row) {
        grid->viewport()->repaint();
        const QImage shot = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        const qreal scale = shot.devicePixelRatio();
        // The cell's top left corner, above any text.
        return shot.pixelColor(static_cast<int>((cell.left() + 1) * scale),
                               static_cast<int>((cell.top() + 1) * scale));
    };
    // How far the lightest or darkest pixel of a written cell stands out.
    const auto textContrast = [grid](int row, QColor background) {
        grid->viewport()->repaint();
        const QImage shot = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        const qreal scale = shot.devicePixelRatio();
        int most = 0;
        for (int y = cell.top(); y < cell.bottom(); ++y) {
            for (int x = cell.left(); x < cell.right(); ++x) {
                const QColor colour =
                    shot.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
                most = std::max(most, std::abs(colour.lightness() - background.lightness()));
            }
        }
        return most;
    };
    if (grid->item(1, 2) == nullptr) {
        grid->setItem(1, 2, new QTableWidgetItem);
    }
    grid->item(1, 2)->setText("88.8 %");
    for (const char* skin : {"Nocturne", "Contrast"}) {
        SCOPED_TRACE(skin);
        if (std::string(skin) != "Nocturne") {
            Choose(QString(" ") + skin);
            ASSERT_TRUE(Skins().Options_Panel_PreviewClick());
        }
        EXPECT_EQ(pixel(0), Store().Colour(5)) << "the header";
        EXPECT_EQ(pixel(1), Store().Colour(6)) << "a cell";
        // Their texts read on them.
        EXPECT_GE(textContrast(0, Store().Colour(5)), 100);
        EXPECT_GE(textContrast(1, Store().Colour(6)), 100);
    }
    grid->item(1, 2)->setText("");
}

TEST_F(SkinsTest, FourLinesMoveTheBannerLabelsAndKeepTheColours) {
    AddShippedSkin("tovesk3", "tovesk3");
    AddShippedSkin("tovesk3", "Four");
    WriteSkinFile("Four", "colors.txt", "12\n34\n56\n78\n");
    StartWith("tovesk3");
    const SkinColours before = Store().Colours();
    Choose(" Four");
    EXPECT_EQ(C().banner.version->pos(), QPoint(12, 34));
    EXPECT_EQ(C().banner.mail->pos(), QPoint(56, 78));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(Store().Colour(i), before.At(i)) << i;
    }
}

TEST_F(SkinsTest, WithoutColorsTxtTheFixedColoursApply) {
    AddShippedSkin("Nocturne", "Nocturne");
    AddShippedSkin("tovesk3", "Plain");
    std::filesystem::remove(SkinFile("Plain", "colors.txt"));
    StartWith("Nocturne");
    Choose(" Plain");
    EXPECT_EQ(Store().Colour(3), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(Store().Colour(4), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(Store().Colour(6), QColor(Qt::white));
    EXPECT_EQ(Store().Colour(7), QColor(Qt::black));
    EXPECT_EQ(Store().Colour(8), QColor(Qt::white));
    EXPECT_EQ(Store().Colour(1), QApplication::palette().color(QPalette::Button));
}

TEST_F(SkinsTest, AppliedPicturesReachTheirPlaces) {
    AddShippedSkin("Contrast", "Contrast");
    StartWith("Contrast");
    const auto file = [this](const char* name) { return SkinFile("Contrast", name); };
    EXPECT_TRUE(Shows(C().banner.logoLeft->pixmap(), file("vorn_logo_g.png")));
    EXPECT_TRUE(Shows(C().banner.banner->pixmap(), file("vorn_baniere.png")));
    EXPECT_TRUE(Shows(C().about.background->pixmap(), file("vorn_fond.png")));
    EXPECT_TRUE(C().banner.title->isHidden());
    // Go in colour, Pause and Stop greyed, as at rest; the preview shows Go.
    EXPECT_TRUE(Shows(C().compression.job.go->Image()->pixmap(), file("vorn_compress.png")));
    EXPECT_TRUE(Shows(C().decompression.job.go->Image()->pixmap(), file("vorn_decompress.png")));
    EXPECT_TRUE(Shows(C().batch.go->Image()->pixmap(), file("vorn_batch.png")));
    EXPECT_TRUE(Shows(C().batch.stop->Image()->pixmap(), file("vorn_stop_gris.png")));
    EXPECT_TRUE(Shows(C().compression.job.pause->Image()->pixmap(), file("vorn_pause_gris.png")));
    EXPECT_TRUE(Shows(C().options.preview->Image()->pixmap(), file("vorn_compress.png")));
    for (const QToolButton* button :
         {C().compression.job.open, C().options.choosePspFolder, C().batch.addFolder,
          C().batch.chooseFolder, C().decompression.job.meter}) {
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(Shows(C().batch.addFolder->icon().pixmap(22, 22), file("vorn_dirs.png")));
    // The store holds what later state changes show.
    EXPECT_TRUE(Shows(Store().Picture("PNGPlay"), file("vorn_play.png")));
    EXPECT_TRUE(Shows(Store().Picture("PNGStop"), file("vorn_stop.png")));
}

TEST_F(SkinsTest, ButtonsKeepTheLookOfTheirStateWhenASkinIsAppliedDuringAJob) {
    AddShippedSkin("tovesk3", "tovesk3");
    AddShippedSkin("Nocturne", "Nocturne");
    StartWith("tovesk3");
    // A paused compression: Go greyed, Pause showing Play, Stop in colour.
    const JobPageControls& job = C().compression.job;
    job.go->setEnabled(false);
    job.pause->setEnabled(true);
    job.stop->setEnabled(true);
    job.pause->SetPicture(Store().Picture("PNGPlay"));
    Choose(" Nocturne");
    ASSERT_TRUE(Skins().Options_Panel_PreviewClick());
    const auto file = [this](const char* name) { return SkinFile("Nocturne", name); };
    EXPECT_TRUE(Shows(job.go->Image()->pixmap(), file("vorn_compress_gris.png")));
    EXPECT_TRUE(Shows(job.pause->Image()->pixmap(), file("vorn_play.png")));
    EXPECT_TRUE(Shows(job.stop->Image()->pixmap(), file("vorn_stop.png")));
    // The idle Decompression page keeps its resting look.
    EXPECT_TRUE(Shows(C().decompression.job.go->Image()->pixmap(), file("vorn_decompress.png")));
    EXPECT_TRUE(Shows(C().decompression.job.stop->Image()->pixmap(), file("vorn_stop_gris.png")));
}

TEST_F(SkinsTest, AMissingOrOversizedPictureStopsTheLoadingThereWithItsMessage) {
    // vorn_dirs.png has a place of 22 x 22: four times that each way is the most.
    struct Case {
        const char* skin;
        QSize size;  // empty: no file at all
        const char* reason;
    };
    const Case cases[] = {
        {"Missing", QSize(), ""},
        {"Wide", QSize(89, 22), "89 x 22 pixels, more than 4 times its place of 22 x 22"},
        {"Tall", QSize(22, 89), "22 x 89 pixels"},
    };
    AddShippedSkin("tovesk3", "tovesk3");
    for (const Case& c : cases) {
        AddShippedSkin("Nocturne", c.skin);
        std::filesystem::remove(SkinFile(c.skin, "vorn_dirs.png"));
        if (!c.size.isEmpty()) {
            QImage big(c.size, QImage::Format_RGB32);
            big.fill(Qt::red);
            ASSERT_TRUE(big.save(QString::fromStdString(SkinFile(c.skin, "vorn_dirs.png"))));
        }
    }
    // Exactly four times its place is still taken.
    AddShippedSkin("Nocturne", "Large");
    QImage large(QSize(88, 88), QImage::Format_RGB32);
    large.fill(Qt::blue);
    ASSERT_TRUE(large.save(QString::fromStdString(SkinFile("Large", "vorn_dirs.png"))));

    StartWith("tovesk3");
    ASSERT_TRUE(dialogs_.messages.empty());
    const QColor lightWindow = WindowColour(Main());
    const qint64 goBefore = C().compression.job.go->Image()->pixmap().cacheKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        dialogs_.messages.clear();
        dialogs_.kinds.clear();
        Choose(QString(" ") + c.skin);
        EXPECT_FALSE(Skins().Options_Panel_PreviewClick());
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        const std::string& message = dialogs_.messages[0];
        EXPECT_NE(message.find("skins/" + std::string(c.skin) + "/vorn_dirs.png"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(dialogs_.kinds[0], kMsgError);
        // What came before it is applied, what comes after it is not, nor the colours.
        EXPECT_TRUE(Shows(C().banner.banner->pixmap(), SkinFile(c.skin, "vorn_baniere.png")));
        EXPECT_TRUE(Shows(C().batch.chooseFolder->icon().pixmap(22, 22),
                          SkinFile(c.skin, "vorn_save.png")));
        EXPECT_EQ(C().compression.job.go->Image()->pixmap().cacheKey(), goBefore);
        EXPECT_EQ(WindowColour(Main()), lightWindow);
    }
    dialogs_.messages.clear();
    Choose(" Large");
    EXPECT_TRUE(Skins().Options_Panel_PreviewClick());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(SkinsTest, TheDefaultSkinIsAppliedAtAFirstStartAndSavedOnLineOne) {
    AddShippedSkin("Contrast", "Contrast");
    AddShippedSkin("tovesk3", "tovesk3");
    Start();  // no settings file: the chooser asks for the language
    EXPECT_EQ(C().options.skins->currentText(), " tovesk3");
    EXPECT_TRUE(Shows(C().banner.banner->pixmap(), SkinFile("tovesk3", "vorn_baniere.png")));
    EXPECT_EQ(WindowColour(Main()), QColor(0xEE, 0xF1, 0xF5));
    // Go is in colour although the whole window waits for the chooser.
    EXPECT_TRUE(
        Shows(C().compression.job.go->Image()->pixmap(), SkinFile("tovesk3", "vorn_compress.png")));
    EXPECT_TRUE(dialogs_.messages.empty());
    Main().close();
    const std::string saved = ReadFile(SettingsFile());
    EXPECT_NE(saved.substr(0, saved.find('\n')).find("  tovesk3"), std::string::npos) << saved;
}

TEST_F(SkinsTest, WithoutSkinsTheStartSaysNothingAndApplyingSaysWhatIsMissing) {
    StartWith("tovesk3");
    EXPECT_EQ(C().options.skins->count(), 0);
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_FALSE(C().banner.title->isHidden());
    QTest::mouseClick(C().options.preview->Image(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].find("vorn_logo_g.png"), std::string::npos);
}

TEST_F(SkinsTest, OpenWindowsAreRecolouredAtOnce) {
    AddShippedSkin("tovesk3", "tovesk3");
    AddShippedSkin("Nocturne", "Nocturne");
    StartWith("tovesk3");
    shell_->F_VUMeter->show();
    shell_->F_Detach->show();
    shell_->F_Pop->show();
    Choose(" Nocturne");
    QTest::mouseClick(C().options.preview->CaptionLabel(), Qt::LeftButton);
    const QColor night(0x2A, 0x2F, 0x37);
    for (QWidget* window : std::initializer_list<QWidget*>{
             shell_->F_VUMeter.get(), shell_->F_Detach.get(), shell_->F_Pop.get()}) {
        EXPECT_EQ(WindowColour(*window), night) << window->objectName().toStdString();
    }
    for (const TCGauge* gauge : shell_->F_VUMeter->findChildren<TCGauge*>()) {
        EXPECT_EQ(gauge->Foreground(), QColor(0x3C, 0xC8, 0xBA));
    }
}

TEST_F(SkinsTest, DropDownListsAndDisabledControlsReadInEverySkinSwitchedAtRunTime) {
    for (const char* skin : {"tovesk3", "Nocturne", "Contrast"}) {
        AddShippedSkin(skin, skin);
    }
    StartWith("tovesk3");
    Main().show();
    // The sliders' tab, with the language drop-down beside them.
    auto* sheet = Control<QWidget>("TS_Options_Langue");
    ASSERT_NE(sheet, nullptr);
    C().pages->setCurrentIndex(static_cast<int>(MainPage::kOptions));
    for (QWidget* up = sheet; up != nullptr; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(
                up->parentWidget() != nullptr ? up->parentWidget()->parentWidget() : nullptr)) {
            tabs->setCurrentWidget(up);
        }
    }
    ASSERT_TRUE(sheet->isVisible());
    auto* priority = Control<QComboBox>("CB_Comp_Priorite");
    auto* slider = Control<QSlider>("TB_Options_Main");
    ASSERT_NE(priority, nullptr);
    ASSERT_NE(slider, nullptr);
    const std::vector<QComboBox*> combos = {priority, C().options.skins,
                                            shell_->F_Langue->CB_Langue()};
    const auto listOf = [](QComboBox* combo) {
        combo->showPopup();
        QApplication::processEvents();
        QWidget* list = combo->view()->viewport();
        const QImage shot = list->grab().toImage();
        combo->hidePopup();
        return shot;
    };
    // Switched at run time, light to dark to high contrast and back: each
    // shows what a start in it shows.
    for (const char* skin : {"Nocturne", "Contrast", "tovesk3"}) {
        SCOPED_TRACE(skin);
        Choose(QString(" ") + skin);
        ASSERT_TRUE(Skins().Options_Panel_PreviewClick());
        const QColor edit = Store().Colour(6);
        for (QComboBox* combo : combos) {
            SCOPED_TRACE(combo->objectName().toStdString());
            if (combo->isVisible()) {
                EXPECT_GE(LegibilityOf(combo->grab().toImage()).contrast, 4.5)
                    << "the closed drop-down";
            }
            const Legibility list = LegibilityOf(listOf(combo));
            // The language list keeps its own light rows.
            if (combo != shell_->F_Langue->CB_Langue()) {
                EXPECT_EQ(list.background, edit) << "the open list";
            }
            EXPECT_GE(list.contrast, 4.5) << "the open list";
        }
        // A disabled slider stands out less than an enabled one from what it sits on.
        const auto onItsGround = [slider] {
            QPixmap shot(slider->size());
            shot.fill(slider->parentWidget()->palette().color(QPalette::Window));
            slider->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
            return LegibilityOf(shot.toImage());
        };
        slider->setEnabled(true);
        const Legibility enabled = onItsGround();
        slider->setEnabled(false);
        const Legibility disabled = onItsGround();
        EXPECT_LT(disabled.contrast, enabled.contrast * 0.75)
            << enabled.contrast << " enabled, " << disabled.contrast << " disabled "
            << disabled.distinct.name().toStdString() << " on "
            << disabled.background.name().toStdString();
    }
}

TEST_F(SkinsTest, TheMessageBoxTakesColoursOneAndSeven) {
    AddShippedSkin("Contrast", "Contrast");
    StartWith("Contrast");
    QtDialogs dialogs(&Main());
    dialogs.SetSkin(shell_->F_Skin.get());
    QColor background;
    QColor text;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        background = WindowColour(*box);
        text = TextColour(*box);
        box->close();
    });
    dialogs.Message("Skinned", kMsgInformation, kBtnOk);
    EXPECT_EQ(background, QColor(Qt::black));
    EXPECT_EQ(text, QColor(Qt::white));
}

}  // namespace
}  // namespace ostrel::test
