// The Skelda output window (TF_Skelda): what the Skelda tool's media scan
// prints.
#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace ostrel {

class TF_Skelda : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kExpandedViewHeight = 144;
    explicit TF_Skelda(QWidget* parent = nullptr);
    QTextEdit* RE_Skelda() const { return view_; }

    void BB_ClearClick();
    // Beside `main` where the screen has room, else over `cover` (its
    // banner), wholly on the screen: never over the job's own buttons.
    void PlaceBeside(const QWidget& main, const QRect& cover);

  protected:
    // The view grows when the mouse comes in and keeps its height after; the
    // grown window stays on the screen.
    void enterEvent(QEnterEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QTextEdit* view_;
    QPushButton* clear_;
    QPushButton* bitBtn1_;
};

}  // namespace ostrel
