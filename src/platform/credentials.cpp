#include "platform/credentials.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QTimer>

#include "platform/failure.h"

namespace platform {
namespace {

// The one entry under our service name.
const QString kPasswordKey = QStringLiteral("password");

CredentialResult resultOf(const QKeychain::Job& job) {
    switch (job.error()) {
        case QKeychain::NoError:
            return CredentialResult::Done;
        case QKeychain::EntryNotFound:
            return CredentialResult::NotFound;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
            return CredentialResult::Unavailable;
        case QKeychain::CouldNotDeleteEntry:
        case QKeychain::OtherError:
            break;
    }
    return CredentialResult::Failed;
}

// The store is reached over the session bus; without one there is no store, and asking would only
// fail later with a less plain error.
bool haveSessionBus() {
    static const bool have = QDBusConnection::sessionBus().isConnected();
    return have;
}

}  // namespace

struct CredentialRequest::State {
    // Runs once with the finished job; emptied when the call is cancelled.
    std::function<void(QKeychain::Job&)> finish;
};

CredentialRequest& CredentialRequest::operator=(CredentialRequest&& other) noexcept {
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void CredentialRequest::cancel() {
    // A job of the store cannot be stopped; it runs out and deletes itself, heard by nobody.
    if (auto state = std::exchange(state_, nullptr)) state->finish = nullptr;
}

bool CredentialRequest::pending() const {
    return state_ && state_->finish;
}

namespace {

// Starts `job` and hands it, when finished, to the request's state.
CredentialRequest start(QKeychain::Job* job, std::function<void(QKeychain::Job&)> finish) {
    auto state = std::make_shared<CredentialRequest::State>();
    state->finish = std::move(finish);
    job->setAutoDelete(true);
    // Never fall back to a plain file when there is no protected store.
    job->setInsecureFallback(false);
    job->setKey(kPasswordKey);
    QObject::connect(job, &QKeychain::Job::finished, job, [state](QKeychain::Job* done) {
        if (auto run = std::exchange(state->finish, nullptr)) guarded("credentials", [&] { run(*done); });
    });
    // A job that fails at once reports inside start(): start it from the event loop, so the callback
    // never runs inside this call.
    QTimer::singleShot(0, job, [job] {
        if (haveSessionBus())
            job->start();
        else
            job->emitFinishedWithError(QKeychain::NoBackendAvailable, QStringLiteral("no session bus"));
    });
    return CredentialRequest(state);
}

}  // namespace

CredentialStore::CredentialStore(QString service) : service_(std::move(service)) {}

CredentialRequest CredentialStore::readPassword(ReadDone done) const {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    return start(job, [done = std::move(done)](QKeychain::Job& finished) {
        const CredentialResult result = resultOf(finished);
        const QString password = result == CredentialResult::Done
                                     ? static_cast<QKeychain::ReadPasswordJob&>(finished).textData()
                                     : QString();
        done(result, password);
    });
}

CredentialRequest CredentialStore::writePassword(const QString& password, Done done) const {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(password);
    return start(job, [done = std::move(done)](QKeychain::Job& finished) { done(resultOf(finished)); });
}

CredentialRequest CredentialStore::deletePassword(Done done) const {
    auto* job = new QKeychain::DeletePasswordJob(service_);
    return start(job, [done = std::move(done)](QKeychain::Job& finished) {
        const CredentialResult result = resultOf(finished);
        done(result == CredentialResult::NotFound ? CredentialResult::Done : result);
    });
}

}  // namespace platform
