#include "ui/widgets/typing_ignored.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace ostrel {

namespace {

class TypingFilter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const QString text = key->text();
            const bool commandKey =
                (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
                0;
            if (!commandKey && !text.isEmpty() && text.front().isPrint()) {
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void IgnoreTyping(QComboBox& combo) {
    auto* filter = new TypingFilter(&combo);
    combo.installEventFilter(filter);
    // The open pop-up searches its entries as keys are typed, too.
    if (QAbstractItemView* view = combo.view()) {
        view->installEventFilter(filter);
    }
}

}  // namespace ostrel
