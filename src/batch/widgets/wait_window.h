// The wait window (TF_Wait) of the Batch page's file search: the folder
// being walked, the error lines, and an OK button once the search is over.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace ostrel {

class TF_Wait : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Wait(QWidget* parent = nullptr);

    QGroupBox* GroupBox1() const { return groupBox1_; }
    QGroupBox* GroupBox2() const { return groupBox2_; }
    QLabel* Label2() const { return label2_; }
    QListWidget* ListBox1() const { return listBox1_; }
    QWidget* Panel1() const { return panel1_; }
    QPushButton* Button1() const { return button1_; }

  signals:
    // OK was pressed (the search's owner hides the window and enables the
    // main window).
    void okPressed();

  protected:
    // Only OK and the end of a search hide the window.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QGroupBox* groupBox1_;
    QGroupBox* groupBox2_;
    QLabel* label2_;
    QListWidget* listBox1_;
    QWidget* panel1_;
    QPushButton* button1_;
};

}  // namespace ostrel
