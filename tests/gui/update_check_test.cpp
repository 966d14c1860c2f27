// The update check against a small HTTP server of the test's own on
// 127.0.0.1, and the web links handed to the desktop.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>

#include "app/periphery.h"
#include "app/web_links.h"
#include "engine/widgets/result_window.h"
#include "i18n/messages.h"
#include "shell_fixture.h"
#include "ui/version_fetch.h"

namespace ostrel::test {
namespace {

// Answers every request with `status` and `body`, or not at all.
class VersionServer : public QObject {
  public:
    VersionServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n") || silent) {
                        return;
                    }
                    ++requests;
                    path = request_.split(' ').value(1).toStdString();
                    request_.clear();
                    if (endless) {
                        // The page, then more of it for as long as anyone reads.
                        socket->write("HTTP/1.1 200 X\r\nContent-Type: text/html\r\n\r\n" + body);
                        connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
                            if (socket->bytesToWrite() < 65536) {
                                socket->write(QByteArray(65536, 'x'));
                            }
                        });
                        return;
                    }
                    socket->write("HTTP/1.1 " + QByteArray::number(status) +
                                  " X\r\nContent-Type: text/html\r\nContent-Length: " +
                                  QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    std::string Site() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

    QByteArray body;
    int status = 200;
    bool silent = false;
    bool endless = false;  // the answer never ends
    int requests = 0;
    std::string path;

  private:
    QTcpServer server_;
    QByteArray request_;
};

// What the result window showed, closed again at once.
struct Shown {
    bool shown = false;
    QString values;
    bool link = false;
};

class UpdateCheckTest : public ShellTest {
  protected:
    void SetUp() override {
        setenv("OSTREL_SITE", server_.Site().c_str(), 1);
        ShellTest::SetUp();
        InstallTools();
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        ASSERT_FALSE(shell_->terminating);
        dialogs_.messages.clear();
    }
    void TearDown() override {
        ShellTest::TearDown();
        unsetenv("OSTREL_SITE");
    }

    // Presses "Search for new version" and waits for the answer.
    Shown Check() {
        Shown shown;
        TF_Results& results = *shell_->F_Results;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &results, [&] {
            if (results.isVisible()) {
                shown = {true, results.Label2()->text(), results.Label3()->isVisibleTo(&results)};
                results.Button1()->click();
            }
        });
        watch.start(10);
        const int before = static_cast<int>(dialogs_.messages.size());
        Main().Controls().about.update->click();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return shown.shown || static_cast<int>(dialogs_.messages.size()) > before; },
            5000));
        return shown;
    }

    bool Failed() const {
        return dialogs_.messages == std::vector<std::string>{CatalogueText(Msg::kConnectionFailed)};
    }

    VersionServer server_;
};

TEST_F(UpdateCheckTest, ANewerVersionShowsTheVersionsAndTheSiteLink) {
    server_.body = "<p>Version Curr 0.4.1 rruC</p><p>Version Beta 0.5.0 ateB</p>";
    const Shown shown = Check();
    EXPECT_EQ(server_.path, "/version.php");
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(shown.values.toStdString(), "\n : 0.4.0.3\n : 0.4.1\n : 0.5.0\n\n");
    EXPECT_TRUE(shown.link);
    EXPECT_EQ(shell_->F_Results->Label1()->text().toStdString(), CatalogueText(Msg::kVersionNames));
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(UpdateCheckTest, TheSameOrAnOlderVersionShowsNoLinkAndTenIsAboveThree) {
    const struct {
        const char* page;
        bool link;
    } cases[] = {{"Version Curr 0.4.0.3 rruC", false},
                 {"Version Curr 0.4.0.2 rruC Version Beta 0.4.0.3 ateB", false},
                 {"Version Curr 0.4.0.10 rruC", true}};
    for (const auto& c : cases) {
        server_.body = c.page;
        const Shown shown = Check();
        ASSERT_TRUE(shown.shown) << c.page;
        EXPECT_EQ(shown.link, c.link) << c.page;
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(UpdateCheckTest, AMalformedPageAnErrorOrNoAnswerSaysTheConnectionFailed) {
    server_.body = "<html>Version 0.4.1</html>";
    EXPECT_FALSE(Check().shown);
    EXPECT_TRUE(Failed());

    dialogs_.messages.clear();
    server_.status = 404;
    server_.body = "Version Curr 0.4.1 rruC";
    EXPECT_FALSE(Check().shown);
    EXPECT_TRUE(Failed()) << "an error page is no answer";

    // A server that never answers: the window stays usable meanwhile.
    dialogs_.messages.clear();
    server_.silent = true;
    shell_->periphery->Links().Fetch().SetTimeLimit(std::chrono::milliseconds(300));
    EXPECT_FALSE(Check().shown);
    EXPECT_TRUE(Failed());
}

TEST_F(UpdateCheckTest, AnEndlessAnswerIsReadNoFurtherThanItsTopAndHugeVersionsAreCut) {
    server_.endless = true;
    server_.body = "Version Curr 0.4.1 rruC Version Beta " + QByteArray(20000, '5') + " ateB";
    const Shown shown = Check();
    ASSERT_TRUE(shown.shown) << "the answer waited for an end that never comes";
    EXPECT_EQ(shown.values.toStdString(),
              "\n : 0.4.0.3\n : 0.4.1\n : " + std::string(32, '5') + "\n\n");
    EXPECT_LT(shell_->F_Results->width(), 1000);
}

TEST_F(UpdateCheckTest, NoServerAtAllSaysTheConnectionFailed) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const std::string site = "http://127.0.0.1:" + std::to_string(closed.serverPort());
    closed.close();
    setenv("OSTREL_SITE", site.c_str(), 1);
    EXPECT_FALSE(Check().shown);
    EXPECT_TRUE(Failed());
}

// However the answer's window closes, its site link does not come back in a
// job's result.
TEST_F(UpdateCheckTest, EscapeOnTheAnswerTakesItsSiteLinkAway) {
    server_.body = "Version Curr 0.4.1 rruC";
    TF_Results& results = *shell_->F_Results;
    bool answered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &results, [&] {
        if (!answered && results.isVisible()) {
            answered = results.Label3()->isVisibleTo(&results);
            QTest::keyClick(&results, Qt::Key_Escape);
        }
    });
    watch.start(10);
    Main().Controls().about.update->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !results.isVisible(); }, 5000));
    watch.stop();
    bool linkInJobResult = true;
    QTimer::singleShot(0, &results, [&] {
        linkInJobResult = results.Label3()->isVisibleTo(&results);
        results.Button1()->click();
    });
    ShowResultsWindow(results, CatalogueText(Msg::kCompressionResults), " : 1\n : 2\n : 3\n : 4",
                      &Main());
    EXPECT_FALSE(linkInJobResult);
}

TEST_F(UpdateCheckTest, AnAnswerWhileAJobsResultIsOpenIsDropped) {
    server_.body = "Version Curr 0.4.1 rruC";
    shell_->F_Results->show();
    Main().Controls().about.update->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return server_.requests == 1; }, 5000));
    // The answer has been read and handled.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !shell_->periphery->Links().Fetch().Pending(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_FALSE(shell_->F_Results->Label3()->isVisibleTo(shell_->F_Results.get()));
    shell_->F_Results->hide();
}

// Receives the URLs the program hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        }
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    std::vector<std::string> urls;
  public slots:
    void Open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

TEST_F(UpdateCheckTest, TheLinksOpenThroughTheDesktop) {
    UrlCatcher desktop;
    MainFormControls& c = Main().Controls();
    QTest::mouseClick(c.about.web, Qt::LeftButton);
    QTest::mouseClick(c.about.mail, Qt::LeftButton);
    QTest::mouseClick(c.banner.mail, Qt::LeftButton);
    c.about.donate->click();
    c.options.skeldaLink->setEnabled(false);
    QTest::mouseClick(c.options.skeldaLink, Qt::LeftButton);  // Ciso chosen: nothing
    c.options.skeldaLink->setEnabled(true);
    QTest::mouseClick(c.options.skeldaLink, Qt::LeftButton);
    const std::string site = server_.Site();
    EXPECT_EQ(desktop.urls, (std::vector<std::string>{site, "mailto:contact@127.0.0.1",
                                                      "mailto:contact@127.0.0.1", site + "/#donate",
                                                      site + "/skelda"}));
}

}  // namespace
}  // namespace ostrel::test

#include "update_check_test.moc"
