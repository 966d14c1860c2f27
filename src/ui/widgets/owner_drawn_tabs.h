// Tabs drawn by the program: each tab filled with the tab bar's button colour
// (which the skin sets to its colour 2) and its caption written 4 pixels from
// the tab's left and 3 from its top, the current tab's caption 2 pixels
// further right and 1 lower. A thin darker edge keeps neighbouring tabs apart.
#pragma once

#include <QObject>

class QTabBar;
class QTabWidget;

namespace ostrel {

class OwnerDrawnTabs : public QObject {
    Q_OBJECT

  public:
    // Paints the tabs of `tabs` from now on; owned by the tab bar.
    static OwnerDrawnTabs* Install(QTabWidget& tabs);

    // Where the caption of tab `index` starts, in tab bar coordinates.
    static QPoint CaptionOrigin(const QTabBar& bar, int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit OwnerDrawnTabs(QTabBar& bar);
    void Paint(QTabBar& bar) const;
};

}  // namespace ostrel
