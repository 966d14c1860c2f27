#include "app/application_setup.h"

#include <QCoreApplication>

namespace ostrel {

void SetUpApplication() {
    QCoreApplication::setApplicationName("Ostrel");
}

}  // namespace ostrel
