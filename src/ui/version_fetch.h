// One HTTP GET of the product site's version page, answered on the thread
// that asked (the UI thread): the page's body, or nothing when the site
// cannot be reached, answers with an error, or says nothing within the time
// limit (10 seconds). A new Fetch drops the one before it.
#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <optional>
#include <string>

class QNetworkAccessManager;

namespace ostrel {

class VersionFetch : public QObject {
    Q_OBJECT

  public:
    explicit VersionFetch(QObject* parent = nullptr);
    ~VersionFetch() override;

    void Fetch(const std::string& url);
    bool Pending() const { return reply_ != nullptr; }
    void SetTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }

    static constexpr std::chrono::milliseconds kTimeLimit{10000};
    // Pages longer than this are cut (the markers sit near the top): once
    // this much has come, the rest is not read and the answer is what came.
    static constexpr qint64 kLargestPage = 64 * 1024;

  signals:
    // The page's body, or nothing on any failure.
    void answered(std::optional<std::string> body);

  private:
    void Finished(QNetworkReply* reply);
    void Arrived(QNetworkReply* reply);
    // Hands `body` over as the answer, if `reply` answered well.
    void Answer(QNetworkReply* reply, const QByteArray& body);

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;  // of reply_, so far
    std::chrono::milliseconds limit_ = kTimeLimit;
};

}  // namespace ostrel
