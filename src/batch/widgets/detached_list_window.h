// The detached list window (TF_Fichiers): the batch file list on its own,
// an empty window that borrows the Batch page's scroll box while it is shown.
#pragma once

#include <QDialog>

namespace ostrel {

class TF_Fichiers : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kBorderWidth = 10;
    explicit TF_Fichiers(QWidget* parent = nullptr);

    // Every way out of the window (its close box, Escape) ends here.
    void done(int result) override;

  signals:
    // The window is closing: its owner takes the list back.
    void closing();
};

}  // namespace ostrel
