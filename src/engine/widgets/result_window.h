// The result window (TF_Results) of a finished job (and of the update check).
#pragma once

#include <QDialog>
#include <QPointer>
#include <deque>
#include <string>

class QLabel;
class QPushButton;

namespace ostrel {

class TF_Results : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kBorderWidth = 10;

    explicit TF_Results(QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }
    QPushButton* Button1() const { return button1_; }

    // Fills the two columns and sizes the window around them.
    void Fill(const QString& names, const QString& values);

    // Shows one result modally, centred on `owner`, with the site link when
    // `siteLink`. A result that arrives while another is open (a job ending
    // during the batch's summary) waits for its turn: this returns at once,
    // and the open one's Ok shows it next. The link goes however the window
    // closes (Ok, Escape, its close box).
    void ShowInTurn(const QString& names, const QString& values, QWidget* owner, bool siteLink);
    // Results waiting for the one on screen to close.
    std::size_t Waiting() const { return waiting_.size(); }

  signals:
    // The hidden web link was clicked (the site is already opening).
    void siteClicked();

  private:
    struct Result {
        QString names;
        QString values;
        QPointer<QWidget> owner;
        bool siteLink = false;
    };

    void Button1Click();

    std::deque<Result> waiting_;
    bool showing_ = false;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QPushButton* button1_;
};

// Shows the window modally, centred on `owner`: names on the left, values on
// the right, one row per line (in turn after a result already open).
void ShowResultsWindow(TF_Results& window, const std::string& names, const std::string& values,
                       QWidget* owner, bool siteLink = false);

}  // namespace ostrel
