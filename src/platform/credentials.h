#pragma once
// One remembered password, kept in the platform's protected store (the desktop's secret service). When
// there is no such store the answer is Unavailable and nothing is kept: the password never goes to a
// file or a log. Every call is asynchronous and owned by its handle: drop the handle and its callback
// never runs.

#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

enum class CredentialResult {
    Done,
    NotFound,     // nothing is remembered
    Unavailable,  // there is no protected store on this machine, or it is locked to us
    Failed,       // the store is there but the call failed
};

// Owns one call to the store; cancels it on destruction.
class CredentialRequest {
  public:
    struct State;
    CredentialRequest() = default;
    explicit CredentialRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    CredentialRequest(CredentialRequest&&) noexcept = default;
    CredentialRequest& operator=(CredentialRequest&& other) noexcept;
    CredentialRequest(const CredentialRequest&) = delete;
    CredentialRequest& operator=(const CredentialRequest&) = delete;
    ~CredentialRequest() { cancel(); }

    void cancel();
    bool pending() const;

  private:
    std::shared_ptr<State> state_;
};

class CredentialStore {
  public:
    // `service` names our entry in the store; tests use a name of their own.
    explicit CredentialStore(QString service = QStringLiteral("rummy"));

    using ReadDone = std::function<void(CredentialResult, const QString& password)>;
    using Done = std::function<void(CredentialResult)>;

    // Callbacks run later, never inside these calls. A read that is not Done hands an empty password.
    [[nodiscard]] CredentialRequest readPassword(ReadDone done) const;
    [[nodiscard]] CredentialRequest writePassword(const QString& password, Done done) const;
    // Forgetting is Done also when nothing was remembered.
    [[nodiscard]] CredentialRequest deletePassword(Done done) const;

  private:
    QString service_;
};

}  // namespace platform
