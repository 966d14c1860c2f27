#include "i18n/widgets/qt_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "i18n/qt_language.h"

namespace ostrel {
namespace {

// Owned by the application object, so it goes with it.
QPointer<QTranslator> installed;
int installedLanguage = -1;

}  // namespace

void UseQtTranslations(int language) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    const std::string code = QtLanguageCode(language);
    // The texts are applied again and again; the file is read only on a change.
    if (language == installedLanguage && (installed || code.empty())) {
        return;
    }
    installedLanguage = language;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (code.empty()) {
        return;
    }
    auto* translator = new QTranslator(app);
    if (translator->load(QString::fromStdString("qtbase_" + code),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
    // Qt's Persian file would turn the whole program right to left: the
    // reading order is the language chooser's box alone, control by control.
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        gui->setLayoutDirection(Qt::LeftToRight);
    }
}

}  // namespace ostrel
