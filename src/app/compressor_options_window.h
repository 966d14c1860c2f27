// The compressor options window (TF_Pop, opened by the "···" of the
// Compression and Batch pages): borrows one option group of the Options page
// while it is open.
#pragma once

#include <QDialog>

namespace ostrel {

class TF_Pop : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Pop(QWidget* parent = nullptr);

  signals:
    // The pop-up is closing: the borrowed group goes back to its page.
    void closing();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;
};

}  // namespace ostrel
