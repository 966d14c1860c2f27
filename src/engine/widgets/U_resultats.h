// The result window of a finished job (and of the update check).
#pragma once

#include <QDialog>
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

  signals:
    // The hidden web link was clicked (the site is already opening).
    void siteClicked();

  private:
    void Button1Click();

    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QPushButton* button1_;
};

// Shows the window modally, centred on `owner`: names on the left, values on
// the right, one row per line.
void ShowResultsWindow(TF_Results& window, const std::string& names, const std::string& values,
                       QWidget* owner);

}  // namespace ostrel
