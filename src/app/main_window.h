// The main window: six pages in one page control.
#pragma once

#include <QMainWindow>

class QTabWidget;

namespace ostrel {

class TF_MainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TF_MainForm(QWidget* parent = nullptr);

    // Builds the catalogue and checks the tool set. False when a tool is
    // missing: the program is ending.
    bool FormCreate();

    QTabWidget* PC_Principal() const { return pages_; }

private:
    QTabWidget* pages_;
};

}  // namespace ostrel
