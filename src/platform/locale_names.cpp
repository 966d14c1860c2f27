#include "platform/locale_names.h"

#include <QByteArray>
#include <QFile>

namespace ostrel {

namespace {

QByteArray View(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

bool RoundTripsThroughLocale(std::string_view bytes) {
    const QByteArray raw = View(bytes);
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

bool RoundTripsThroughLocale(const QString& text) {
    return QFile::decodeName(QFile::encodeName(text)) == text;
}

std::string LocalBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

QString LocalText(std::string_view bytes) {
    return QFile::decodeName(View(bytes));
}

}  // namespace ostrel
