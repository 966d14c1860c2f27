// The compression-ratio pie: a disc drawn from a start angle to an end angle
// (degrees, counter-clockwise from three o'clock). Two of them stack: the
// full background disc and the ratio slice above it.
#pragma once

#include <QColor>
#include <QWidget>

namespace ostrel {

class RatioPie : public QWidget {
    Q_OBJECT

  public:
    RatioPie(QColor colour, QWidget* parent);

    void SetAngles(int startAngle, int endAngle);
    int StartAngle() const { return start_; }
    int EndAngle() const { return end_; }
    void SetColour(QColor colour);
    QColor Colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
    // 360 to 359 draws the whole disc.
    int start_ = 360;
    int end_ = 359;
};

}  // namespace ostrel
