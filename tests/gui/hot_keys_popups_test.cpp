// The main window's hot keys, its drop-downs' widths, the owner-drawn tabs, the
// picture buttons' press look, the transparency sliders and the pop-ups.
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "app/compressor_options_window.h"
#include "app/drop_down_widths.h"
#include "app/hot_keys.h"
#include "app/periphery.h"
#include "app/popup_windows.h"
#include "app/tool_usage_window.h"
#include "batch/widgets/detached_grid_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "i18n/messages.h"
#include "i18n/site_address.h"
#include "shell_fixture.h"
#include "ui/widgets/owner_drawn_tabs.h"
#include "ui/widgets/picture_button.h"

namespace ostrel::test {
namespace {

using A = HotKeyAction;

// Receives the URLs the program hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher() {
        for (const char* scheme : {"file", "http", "https", "mailto"}) {
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        }
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"file", "http", "https", "mailto"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    std::vector<QUrl> urls;
  public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

class PeripheryTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        ASSERT_FALSE(shell_->terminating);
        dialogs_.messages.clear();
    }

    MainFormControls& C() const { return Main().Controls(); }
    HotKeys& Keys() const { return shell_->periphery->Keys(); }
    PopupWindows& Popups() const { return shell_->periphery->Popups(); }

    // The actions that a key runs on a page, as recorded instead of run.
    std::vector<A> Run(MainPage page, int key, Qt::KeyboardModifiers modifiers) {
        std::vector<A> actions;
        Keys().SetRunHook([&actions](A action, MainPage) { actions.push_back(action); });
        C().pages->setCurrentIndex(static_cast<int>(page));
        QTest::keyClick(&Main(), static_cast<Qt::Key>(key), modifiers);
        Keys().SetRunHook({});
        return actions;
    }

    void Activate() {
        Main().show();
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    static void SetJobButtons(PictureButton* go, PictureButton* pause, PictureButton* stop,
                              bool running) {
        go->setEnabled(!running);
        pause->setEnabled(running);
        stop->setEnabled(running);
    }
};

TEST_F(PeripheryTest, HotKeysRunTheirRowsWithAndWithoutARunningJob) {
    Activate();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    for (const MainPage page :
         {MainPage::kCompression, MainPage::kDecompression, MainPage::kBatch}) {
        SCOPED_TRACE(static_cast<int>(page));
        PictureButton* go = page == MainPage::kBatch         ? C().batch.go
                            : page == MainPage::kCompression ? C().compression.job.go
                                                             : C().decompression.job.go;
        PictureButton* pause = page == MainPage::kBatch         ? C().batch.pause
                               : page == MainPage::kCompression ? C().compression.job.pause
                                                                : C().decompression.job.pause;
        PictureButton* stop = page == MainPage::kBatch         ? C().batch.stop
                              : page == MainPage::kCompression ? C().compression.job.stop
                                                               : C().decompression.job.stop;
        // Idle: Go works, Pause and Stop do nothing.
        SetJobButtons(go, pause, stop, false);
        EXPECT_EQ(Run(page, Qt::Key_G, alt), std::vector<A>{A::kGo});
        EXPECT_TRUE(Run(page, Qt::Key_P, alt).empty());
        EXPECT_TRUE(Run(page, Qt::Key_S, alt).empty());
        EXPECT_EQ(Run(page, Qt::Key_O, ctrl), std::vector<A>{A::kOpen});
        EXPECT_EQ(Run(page, Qt::Key_S, ctrl), std::vector<A>{A::kSave});
        // Running: Go does nothing, Pause and Stop work; Ctrl+Alt+S saves and stops.
        SetJobButtons(go, pause, stop, true);
        EXPECT_TRUE(Run(page, Qt::Key_G, alt).empty());
        EXPECT_EQ(Run(page, Qt::Key_P, alt), std::vector<A>{A::kPause});
        EXPECT_EQ(Run(page, Qt::Key_S, alt), std::vector<A>{A::kStop});
        EXPECT_EQ(Run(page, Qt::Key_S, ctrl | alt), (std::vector<A>{A::kSave, A::kStop}));
        EXPECT_EQ(Run(page, Qt::Key_O, ctrl), std::vector<A>{A::kOpen});
        SetJobButtons(go, pause, stop, false);
    }
    EXPECT_EQ(Run(MainPage::kBatch, Qt::Key_D, ctrl), std::vector<A>{A::kAddFolder});
    EXPECT_TRUE(Run(MainPage::kCompression, Qt::Key_D, ctrl).empty());
    for (const MainPage page : {MainPage::kOptions, MainPage::kAbout, MainPage::kInfoSys}) {
        EXPECT_TRUE(Run(page, Qt::Key_O, ctrl).empty());
        EXPECT_TRUE(Run(page, Qt::Key_G, alt).empty());
        EXPECT_EQ(Run(page, Qt::Key_F1, Qt::NoModifier), std::vector<A>{A::kHelp});
    }
    EXPECT_EQ(Run(MainPage::kOptions, Qt::Key_L, ctrl | alt | Qt::ShiftModifier),
              (std::vector<A>{A::kExportLanguage, A::kExportWithEnglish, A::kExportEnglishDiff}));
    EXPECT_EQ(Run(MainPage::kOptions, Qt::Key_B, ctrl | alt | Qt::ShiftModifier),
              std::vector<A>{A::kExportBrazilianDiff});
}

TEST_F(PeripheryTest, HotKeysPressTheButtonsTheyName) {
    Activate();
    // Only the clicks are counted: the dialogs the buttons open stay shut.
    const auto clicks = [](QToolButton* button) {
        QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
        return std::make_unique<QSignalSpy>(button, &QToolButton::clicked);
    };
    const auto open = clicks(C().compression.job.open);
    const auto save = clicks(C().decompression.job.save);
    const auto addFiles = clicks(C().batch.addFiles);
    const auto addFolder = clicks(C().batch.addFolder);
    const auto chooseFolder = clicks(C().batch.chooseFolder);
    C().pages->setCurrentIndex(0);
    QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
    C().pages->setCurrentIndex(1);
    QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
    C().pages->setCurrentIndex(2);
    QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&Main(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(open->count(), 1);
    EXPECT_EQ(save->count(), 1);
    EXPECT_EQ(addFiles->count(), 1);
    EXPECT_EQ(addFolder->count(), 1);
    EXPECT_EQ(chooseFolder->count(), 1);

    // The batch's Go goes through its button: once while enabled, not while disabled.
    QObject::disconnect(C().batch.go, &PictureButton::clicked, nullptr, nullptr);
    QSignalSpy go(C().batch.go, &PictureButton::clicked);
    C().batch.go->setEnabled(true);
    QTest::keyClick(&Main(), Qt::Key_G, Qt::AltModifier);
    C().batch.go->setEnabled(false);
    QTest::keyClick(&Main(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(go.count(), 1);

    int exported = 0;
    Keys().SetExport(A::kExportLanguage, [&exported] { ++exported; });
    QTest::keyClick(&Main(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(exported, 1);
}

TEST_F(PeripheryTest, TheExportKeysWriteTheTranslatorsFiles) {
    Activate();
    namespace fs = std::filesystem;
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    QTest::keyClick(&Main(), Qt::Key_B, all);
    EXPECT_TRUE(fs::exists(folder_.File("diff.txt")));
    EXPECT_FALSE(fs::exists(folder_.File("langue.txt")));
    EXPECT_FALSE(fs::exists(folder_.File("langue_english.txt")));
    fs::remove(folder_.File("diff.txt"));
    QTest::keyClick(&Main(), Qt::Key_L, all);
    for (const char* file : {"langue.txt", "langue_english.txt", "diff.txt"}) {
        EXPECT_TRUE(fs::exists(folder_.File(file))) << file;
    }
}

TEST_F(PeripheryTest, F1OpensTheHelpPageOrSaysWhereItIsMissing) {
    Activate();
    UrlCatcher desktop;
    QTest::keyClick(&Main(), Qt::Key_F1);
    EXPECT_TRUE(desktop.urls.empty());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].find("share/ostrel/help/index.html"), std::string::npos)
        << dialogs_.messages[0];

    std::filesystem::create_directories(folder_.File("help"));
    const std::string page = folder_.Write("help/index.html", "<html></html>");
    QTest::keyClick(&Main(), Qt::Key_F1);
    ASSERT_EQ(desktop.urls.size(), 1u);
    EXPECT_EQ(desktop.urls[0], QUrl::fromLocalFile(QString::fromStdString(page)));
}

TEST_F(PeripheryTest, AnAddressNoProgramOpensIsShownToTheUser) {
    // A desktop with a handler that cannot take the address: opening fails.
    QObject refusing;
    for (const char* scheme : {"file", "http", "https", "mailto"}) {
        QDesktopServices::setUrlHandler(scheme, &refusing, "NoSuchSlot");
    }
    std::filesystem::create_directories(folder_.File("help"));
    const std::string page = folder_.Write("help/index.html", "<html></html>");
    Activate();
    QTest::keyClick(&Main(), Qt::Key_F1);
    QTest::mouseClick(C().about.web, Qt::LeftButton);
    for (const char* scheme : {"file", "http", "https", "mailto"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0],
              ReplaceMark(CatalogueText(Msg::kNothingOpensAddress), "%s", page));
    EXPECT_EQ(dialogs_.messages[1],
              ReplaceMark(CatalogueText(Msg::kNothingOpensAddress), "%s", SiteRootUrl()));
}

TEST(HelpPageTest, TheBuildTreeShipsTheHelpPage) {
    EXPECT_TRUE(std::filesystem::exists(std::string(OSTREL_TEST_BIN_DIR) +
                                        "/../share/ostrel/help/index.html"));
}

TEST_F(PeripheryTest, ADropDownOpensWideEnoughForItsLongestEntry) {
    QComboBox* after = C().compression.job.after;
    after->addItem(QString(120, 'W'));
    const int wide = QFontMetrics(after->view()->font()).horizontalAdvance(QString(120, 'W')) + 8;
    EXPECT_EQ(DropDownWidths::DropDownWidth(*after, 2048), std::max(after->width(), wide));
    EXPECT_EQ(DropDownWidths::DropDownWidth(*after, 100), 100);
    Activate();
    C().pages->setCurrentIndex(0);
    after->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(after->view()->minimumWidth(), std::min(2048, std::max(after->width(), wide)));
}

TEST_F(PeripheryTest, TabsAreFilledWithTheSkinsPanelColourAndTheCurrentCaptionShifts) {
    Main().show();
    QTabBar* bar = C().pages->tabBar();
    C().pages->setCurrentIndex(1);
    QApplication::processEvents();
    const QPoint current = OwnerDrawnTabs::CaptionOrigin(*bar, 1);
    const QPoint other = OwnerDrawnTabs::CaptionOrigin(*bar, 2);
    EXPECT_EQ(current - bar->tabRect(1).topLeft(), QPoint(6, 4));
    EXPECT_EQ(other - bar->tabRect(2).topLeft(), QPoint(4, 3));
    const QImage painted = bar->grab().toImage();
    const QRect tab = bar->tabRect(3);
    // Inside the tab, away from its edge and its caption.
    const QColor fill = painted.pixelColor(tab.right() - 3, tab.bottom() - 2);
    EXPECT_EQ(fill, bar->palette().color(QPalette::Button));
}

TEST_F(PeripheryTest, APictureButtonSinksWhileHeld) {
    Main().show();
    PictureButton* go = C().compression.job.go;
    QApplication::processEvents();
    const QPoint rest = go->Image()->pos();
    QTest::mousePress(go->Image(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(go->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(go->Image()->pos(), rest + QPoint(1, 1));
    QTest::mouseRelease(go->Image(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(go->frameShadow(), QFrame::Raised);
    EXPECT_EQ(go->Image()->pos(), rest);
    QTest::mousePress(go, Qt::RightButton);
    EXPECT_EQ(go->frameShadow(), QFrame::Raised);
}

TEST_F(PeripheryTest, TransparencySlidersFadeTheirWindowsOnly) {
    QSlider* options = C().options.optionsTransparency;
    options->setValue(32);
    EXPECT_NEAR(shell_->F_Pop->windowOpacity(), 32 / 255.0, 0.01);
    EXPECT_NEAR(shell_->F_Pop2->windowOpacity(), 32 / 255.0, 0.01);
    EXPECT_DOUBLE_EQ(Main().windowOpacity(), 1.0);
    C().options.meterTransparency->setValue(128);
    EXPECT_NEAR(shell_->F_VUMeter->windowOpacity(), 128 / 255.0, 0.01);
    C().options.batchTransparency->setValue(200);
    EXPECT_NEAR(shell_->F_Detach->windowOpacity(), 200 / 255.0, 0.01);
    C().options.mainTransparency->setValue(64);
    EXPECT_NEAR(Main().windowOpacity(), 64 / 255.0, 0.01);
    // The offscreen desktop composes nothing: the sliders say so.
    for (QSlider* slider : {C().options.mainTransparency, C().options.batchTransparency,
                            C().options.meterTransparency, options}) {
        EXPECT_FALSE(slider->isEnabled());
        EXPECT_EQ(slider->toolTip().toStdString(), CatalogueText(Msg::kNoTransparency));
    }
}

TEST_F(PeripheryTest, TheBatchsJsoOptionsOpenInThePopupAndGoBackWhenItCloses) {
    QGroupBox* jiso = C().options.jisoGroup;
    QWidget* home = jiso->parentWidget();
    const QRect cisoPlace = C().options.cisoGroup->geometry();
    C().batch.format->setCurrentIndex(2);
    bool inPopup = false;
    QTimer::singleShot(0, shell_->F_Pop.get(), [&] {
        inPopup = jiso->window() == shell_->F_Pop.get() && jiso->isVisible();
        QTest::keyClick(shell_->F_Pop.get(), Qt::Key_Escape);
    });
    C().batch.advanced->click();
    EXPECT_TRUE(inPopup);
    EXPECT_FALSE(shell_->F_Pop->isVisible());
    EXPECT_EQ(jiso->parentWidget(), home);
    EXPECT_EQ(home, C().options.sheets[1]);
    EXPECT_EQ(C().options.cisoGroup->parentWidget(), C().options.sheets[0]);
    EXPECT_EQ(C().options.daxGroup->parentWidget(), C().options.sheets[1]);
    // Back in its place, left of nothing it did not precede before.
    auto* layout = qobject_cast<QBoxLayout*>(home->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_LT(layout->indexOf(C().options.daxGroup), layout->indexOf(jiso));
    EXPECT_EQ(C().options.cisoGroup->geometry(), cisoPlace);
}

// The pop-up's level is the one the opening page's jobs run with.
TEST_F(PeripheryTest, TheCompressorOptionsShowTheLevelOfThePageThatOpensThem) {
    struct Case {
        const char* page;
        QToolButton* button;
        QComboBox* format;
        QSpinBox* level;
        int formatIndex;
        int levelValue;
        QComboBox* shown;
    };
    const Case cases[] = {
        {"compression", C().compression.advanced, C().compression.format, C().compression.level, 0,
         5, C().options.cisoLevel},
        {"batch", C().batch.advanced, C().batch.format, C().batch.level, 1, 3,
         C().options.daxLevel},
        {"batch", C().batch.advanced, C().batch.format, C().batch.level, 2, 7,
         C().options.jisoLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.levelValue));
        c.format->setCurrentIndex(c.formatIndex);
        c.level->setValue(c.levelValue);
        QString shown;
        QTimer::singleShot(0, shell_->F_Pop.get(), [&] {
            shown = c.shown->currentText();
            QTest::keyClick(shell_->F_Pop.get(), Qt::Key_Escape);
        });
        c.button->click();
        EXPECT_EQ(shown.toStdString(), std::to_string(c.levelValue));
    }
    // Showing a page's level sets no other page's.
    EXPECT_EQ(C().compression.level->value(), 5);
    EXPECT_EQ(C().batch.level->value(), 7);
}

TEST_F(PeripheryTest, ThirtyLinesOfUsageGiveA280PixelWindowThatScrolls) {
    std::string text;
    for (int line = 1; line <= 30; ++line) {
        text += "  -x" + std::to_string(line) + "   an option of the tool\n";
    }
    const std::string kept = Catalogue.At(135, 0);
    Catalogue.Cell(135, 0) = text;
    Popups().PrepareToolUsage(2);
    TF_Pop2& usage = *shell_->F_Pop2;
    EXPECT_EQ(usage.height(), 280);
    EXPECT_EQ(usage.windowTitle(), " DAX");
    EXPECT_EQ(usage.Label1()->text().toStdString(), text);
    EXPECT_LE(usage.width(), 512);
    usage.show();
    QApplication::processEvents();
    EXPECT_TRUE(usage.ScrollBox1()->verticalScrollBar()->isVisible());
    usage.hide();
    Catalogue.Cell(135, 0) = kept;

    // Short texts get a short window; Skelda's has no format in its title.
    const std::string skelda = Catalogue.At(137, 0);
    Catalogue.Cell(137, 0) = "skelda -com|-dec infile outfile\n";
    Popups().PrepareToolUsage(4);
    EXPECT_LT(usage.height(), 280);
    EXPECT_EQ(usage.width(), usage.Label1()->width() + 40);
    EXPECT_EQ(usage.windowTitle(), " ");
    Catalogue.Cell(137, 0) = skelda;
}

TEST_F(PeripheryTest, TheOptionsPageMoreButtonsShowTheirToolsUsage) {
    const struct {
        QToolButton* button;
        bool skelda;
        int slot;
    } cases[] = {{C().options.cisoMore, false, 134},
                 {C().options.cisoMore, true, 137},
                 {C().options.daxMore, false, 135},
                 {C().options.jisoMore, false, 136}};
    for (const auto& c : cases) {
        (c.skelda ? C().options.skelda : C().options.ciso)->setChecked(true);
        std::string shown;
        QTimer::singleShot(0, shell_->F_Pop2.get(), [&] {
            shown = shell_->F_Pop2->Label1()->text().toStdString();
            QTest::keyClick(shell_->F_Pop2.get(), Qt::Key_Escape);
        });
        c.button->click();
        EXPECT_EQ(shown, CatalogueText(c.slot));
        EXPECT_FALSE(shell_->F_Pop2->isVisible());
    }
}

TEST_F(PeripheryTest, PopupsOpenedInAScreensCornerStandWhollyOnIt) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QToolButton* button;
        QDialog* popup;
    } cases[] = {{C().batch.advanced, shell_->F_Pop.get()},
                 {C().options.daxMore, shell_->F_Pop2.get()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup->objectName().toStdString());
        for (const QPoint corner : {room.bottomRight(), room.topLeft()}) {
            QCursor::setPos(corner);
            QRect shown;
            QTimer::singleShot(0, c.popup, [&] {
                (void)QTest::qWaitFor([&] { return room.contains(c.popup->frameGeometry()); },
                                      1000);
                shown = c.popup->frameGeometry();
                QTest::keyClick(c.popup, Qt::Key_Escape);
            });
            c.button->click();
            EXPECT_TRUE(room.contains(shown))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height()
                << " in " << room.width() << "x" << room.height();
        }
    }
}

TEST_F(PeripheryTest, TheMeterButtonsOpenTheMeter) {
    for (QToolButton* button :
         {C().compression.job.meter, C().decompression.job.meter, C().batch.meter}) {
        shell_->F_VUMeter->hide();
        button->click();
        EXPECT_TRUE(shell_->F_VUMeter->isVisible());
        EXPECT_TRUE(shell_->F_VUMeter->TimerVU()->isActive());
    }
    shell_->F_VUMeter->hide();
}

}  // namespace
}  // namespace ostrel::test

#include "hot_keys_popups_test.moc"
