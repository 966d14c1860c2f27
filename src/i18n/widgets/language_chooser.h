// The language chooser window (TF_Langue): language, "don't ask me again"
// and right-to-left writing. Its group moves into the main window's options
// once confirmed.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace ostrel {

class TF_Langue : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Langue(QWidget* parent = nullptr);

    QGroupBox* GB_Langue() const { return group_; }
    QComboBox* CB_Langue() const { return language_; }
    QCheckBox* CB_AskMe() const { return askMe_; }
    QCheckBox* CB_RightLeft() const { return rightLeft_; }
    QPushButton* Button1() const { return button1_; }

    // The main window the chooser hands over to when confirmed: its page
    // control (shown at its first page) and the slot its group moves into.
    void SetMainForm(QWidget* mainForm, QTabWidget* pages, QWidget* languageSlot) {
        mainForm_ = mainForm;
        pages_ = pages;
        languageSlot_ = languageSlot;
    }
    // The page shown when confirmed instead of the first: that of a file
    // given on the command line.
    void SetPageOnConfirm(int page) { pageOnConfirm_ = page; }

    void Button1Click();
    void CB_Options_LangueChange(int index);
    void CB_AskMeClick();
    void CB_RightLeftClick();

  signals:
    // The settings file's first line is to be rewritten: `confirmed` true for
    // the OK form (ask flag 0 and a full line), false for the short form.
    void firstLineChanged(bool confirmed);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QWidget* mainForm_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* languageSlot_ = nullptr;
    int pageOnConfirm_ = 0;
    QGroupBox* group_;
    QComboBox* language_;
    QCheckBox* askMe_;
    QCheckBox* rightLeft_;
    QPushButton* button1_;
    bool confirming_ = false;
};

// Moves the language group into its slot on the main window's visual-aspect tab.
void MoveLanguageGroupToOptions(TF_Langue& chooser, QWidget& languageSlot);

}  // namespace ostrel
