// Test programs run inside a Qt application (off screen, software renderer), so sockets, pictures and
// the display tree work as they do in the client.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QThreadPool>

namespace {

// The tests turn the clock from outside any event loop, so what the display lets go with deleteLater
// would stay until the program ends, as a running loop would have freed it: each test's is freed as
// the test ends, which keeps a long run of tests at the size of one.
class FreeDeferredDeletes final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("QT_QUICK_BACKEND").isEmpty()) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreeDeferredDeletes);
    const int failed = RUN_ALL_TESTS();
    // Threads that Qt's network and host lookups leave behind end before the leak check stops the
    // world at exit: a thread ending under it can bring the check down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone(2000);
    return failed;
}
