// The translator credits of the About page: one label per line of the
// catalogue's credit text, and a link label beside each line that names a
// site in parentheses.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <array>
#include <span>
#include <string_view>

class QLabel;
class QWidget;

namespace ostrel {

// 16 credit lines, each a plain label and an optional link label.
inline constexpr int kCreditLines = 16;
using CreditLabelBlock = std::array<QLabel*, 2 * kCreditLines>;

// One label pair per line of `text` on `page`, from (left, top) down in steps
// of 15 pixels; links take `linkColour`. Lines beyond the block's room are
// left out. The labels belong to `page` (the caller may delete them sooner).
void BuildCreditLabels(QWidget& page, std::span<QLabel*> labels, int left, int top,
                       std::string_view text, QColor linkColour = Qt::blue);

// The address a credit link label opens: "http://" + its caption without the
// surrounding parentheses.
QString CreditLinkAddress(const QString& caption);
void OpenCreditLink(const QLabel& sender);

// The credits shown on one About page; they go with their owner.
class CreditLabels {
  public:
    explicit CreditLabels(QWidget& page) : page_(&page) {}
    ~CreditLabels() { Free(); }
    CreditLabels(const CreditLabels&) = delete;
    CreditLabels& operator=(const CreditLabels&) = delete;

    // Lays the credits of the current language out from (88, top) down.
    void Rebuild(int top, QColor linkColour);
    void Free();

    bool Shown() const { return shown_; }
    // Plain label of line k at 2k, its link (or null) at 2k + 1.
    std::array<QLabel*, 2 * kCreditLines> Labels() const;

  private:
    QPointer<QWidget> page_;
    std::array<QPointer<QLabel>, 2 * kCreditLines> labels_{};
    bool shown_ = false;
};

}  // namespace ostrel
