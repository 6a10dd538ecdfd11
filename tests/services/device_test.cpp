/*
 * Checks which addresses Device passes on to the browser, how it reports the application's
 * activation, and the form of its version text. The opener is handed in by each test, so no
 * browser starts. Activation is driven by emitting Qt's own state signal.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <vector>

#include "platform/failure.h"

namespace platform {
namespace {

TEST(Device, OpensOnlyHttpAndHttpsPages) {
    std::vector<QUrl> opened;
    Device device([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* page : {"https://example.org/help?x=1", "HTTP://example.org/"})
        EXPECT_TRUE(device.openInBrowser(QUrl(page))) << page;
    for (const char* other : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.org",
                              "ftp://example.org/", "https:///no-host", "example.org", ""})
        EXPECT_FALSE(device.openInBrowser(QUrl(other))) << other;
    // The opener ran for the two web pages alone, so the refused addresses were stopped before
    // reaching it.
    EXPECT_EQ(opened.size(), 2u);
}

TEST(Device, TellsOfActivationOnlyOnChangeAndContainsFailingListeners) {
    Device device([](const QUrl&) { return false; });
    std::vector<bool> heard;
    int failures = 0;
    FailureSink old = setFailureSink([&](const std::string&, const std::string&) { ++failures; });
    Subscription listen = device.activeChanged.connect([&](bool active) {
        heard.push_back(active);
        if (!active) throw std::runtime_error("listener failed");
    });
    const bool initially = device.active();
    // Inactive, suspended and hidden all mean not active, so the three together give a single
    // false.
    for (Qt::ApplicationState state :
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationHidden,
          Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);
    // The sink refers to the local counter, so the old one must be back before this test returns.
    setFailureSink(std::move(old));
    // If the device starts out active, the first signal changes nothing and is not heard.
    EXPECT_EQ(heard, initially ? (std::vector<bool>{false, true}) : (std::vector<bool>{true, false, true}));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(device.active());
}

TEST(Device, KnowsItsOwnVersion) {
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(Device::version()).hasMatch())
        << Device::version().toStdString();
}

}  // namespace
}  // namespace platform
