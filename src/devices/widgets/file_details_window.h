// The details window of an image file: what crc32 --info tells about it, the
// "plays on a PSP" verdict in colour with the rules the file breaks, and a
// Check button that reads every block (crc32 --check) with a gauge; the same
// button stops it. Opened from the Decompression page's Details link and the
// Batch list's pop-up menu; it stays open beside the main window.
//
//   details.ShowFile("/games/game.cso", &mainForm);
//
// Closing the window, or showing another file, ends a check still running.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devices/file_inspection.h"

class QLabel;
class QPushButton;

namespace ostrel {

class TCGauge;

class TF_Details : public QDialog {
    Q_OBJECT

  public:
    // `tool` names the crc32 program each time it is run.
    explicit TF_Details(QWidget* parent = nullptr,
                        std::function<std::string()> tool = DefaultTool());
    ~TF_Details() override;

    // Reads the file's facts, fills the window and shows it beside `owner`.
    void ShowFile(const std::string& path, QWidget* owner);
    void StartCheck();
    void StopCheck();
    bool Checking() const { return check_ != nullptr; }
    // The texts again, in the current language (the window may be open).
    void ApplyTexts();

    QLabel* FileLabel() const { return file_; }
    QLabel* Names() const { return names_; }
    QLabel* Values() const { return values_; }
    QLabel* Verdict() const { return verdict_; }
    QLabel* Rules() const { return rules_; }
    QLabel* CheckLabel() const { return checkText_; }
    TCGauge* Gauge() const { return gauge_; }
    QPushButton* CheckButton() const { return checkButton_; }
    QPushButton* CloseButton() const { return closeButton_; }

    static std::function<std::string()> DefaultTool();

  signals:
    // A check has answered (not when it was stopped).
    void checkEnded();

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void ShowFacts();
    void ShowVerdict(bool plays, const std::vector<FileRule>& rules);
    void CheckProgress(std::uint64_t generation, int percent);
    void CheckAnswered(std::uint64_t generation, const CheckOutcome& outcome);
    void SetCheckButton();

    std::function<std::string()> tool_;
    std::string path_;
    FileFacts facts_;
    std::unique_ptr<CheckOutcome> outcome_;  // the last check's, while the file is shown
    std::unique_ptr<FileCheck> check_;
    std::uint64_t generation_ = 0;  // of the check whose reports are wanted
    QLabel* file_;
    QLabel* names_;
    QLabel* values_;
    QLabel* verdict_;
    QLabel* rules_;
    TCGauge* gauge_;
    QLabel* checkText_;
    QPushButton* checkButton_;
    QPushButton* closeButton_;
};

}  // namespace ostrel
