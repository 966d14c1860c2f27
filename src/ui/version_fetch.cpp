#include "ui/version_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace ostrel {

VersionFetch::VersionFetch(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

VersionFetch::~VersionFetch() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void VersionFetch::Fetch(const std::string& url) {
    if (reply_) {
        // Only the latest question's answer counts.
        QNetworkReply* old = reply_;
        reply_ = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    QNetworkRequest request{QUrl(QString::fromStdString(url))};
    request.setTransferTimeout(static_cast<int>(limit_.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;
    body_.clear();
    // Qt would otherwise hold an endless answer in memory until the time limit.
    reply->setReadBufferSize(kLargestPage);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { Arrived(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Finished(reply); });
    // A server that sends the page endlessly is cut off at the limit too.
    QTimer::singleShot(limit_, reply, [reply] { reply->abort(); });
}

void VersionFetch::Arrived(QNetworkReply* reply) {
    if (reply != reply_) {
        return;
    }
    body_ += reply->read(kLargestPage - body_.size());
    if (body_.size() < kLargestPage) {
        return;
    }
    // Enough: whatever follows is not read.
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    Answer(reply, std::exchange(body_, {}));
}

void VersionFetch::Finished(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != reply_) {
        return;
    }
    reply_ = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        emit answered(std::nullopt);
        return;
    }
    body_ += reply->read(kLargestPage - body_.size());
    Answer(reply, std::exchange(body_, {}));
}

void VersionFetch::Answer(QNetworkReply* reply, const QByteArray& body) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200) {
        emit answered(std::nullopt);
        return;
    }
    emit answered(body.toStdString());
}

}  // namespace ostrel
