#pragma once
// Real sockets with a pair of scissors: a test cuts the client's game lines at the moment it chooses,
// at once or right after the client has read a given command, and the bytes behind the cut are lost.
// A cut comes as the server's close, which the server sees at once as the client's end of stream, or as
// a failed line, whose far end stays open and unheard until the client hangs up on its next try. The
// lobby's line passes untouched.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "link/cipher.h"
#include "link/frames.h"
#include "platform/tcp.h"

namespace testing_support {

enum class Cut { Close, Failure };

class CutNetwork final : public platform::Network {
  public:
    CutNetwork(platform::Clock& clock, const wire::CipherKeys& keys, std::set<int> gamePorts)
        : real_(platform::makeQtNetwork(clock)),
          shared_(std::make_shared<Shared>(keys, std::move(gamePorts))) {}

    std::unique_ptr<platform::TcpSocket> openSocket() override {
        return std::make_unique<Line>(real_->openSocket(), shared_);
    }

    // Called with each command the client has read on a game line, once it has handled it.
    void onCommand(std::function<void(const QStringList& fields)> listener) {
        shared_->listener = std::move(listener);
    }
    // Called with each command the client writes on a game line that is up.
    void onSent(std::function<void(const QStringList& fields)> listener) {
        shared_->sentListener = std::move(listener);
    }
    // Cuts every game line that is up, now.
    void cutNow(Cut how) {
        // A cut line may take others with it as its client dials again: each is looked up afresh.
        for (Line* line : std::vector<Line*>(shared_->lines))
            if (std::ranges::find(shared_->lines, line) != shared_->lines.end() && line->isConnected())
                line->cut(how);
    }
    // Cuts the game line right after the client has read a command with one of these words, once for
    // each word, in the way given for it.
    void cutAfter(const std::map<QString, Cut>& words) { shared_->armed.insert(words.begin(), words.end()); }
    // The words whose cut is still to come.
    QStringList armed() const {
        QStringList words;
        for (const auto& [word, how] : shared_->armed)
            words << word;
        return words;
    }
    // Game lines cut so far.
    int cuts() const { return shared_->cuts; }

  private:
    struct Line;
    struct Shared {
        Shared(const wire::CipherKeys& keys, std::set<int> ports) : enc(keys), gamePorts(std::move(ports)) {}
        wire::EncDec enc;
        std::set<int> gamePorts;
        std::vector<Line*> lines;
        std::function<void(const QStringList&)> listener;
        std::function<void(const QStringList&)> sentListener;
        std::map<QString, Cut> armed;
        int cuts = 0;
    };

    struct Line final : platform::TcpSocket {
        Line(std::unique_ptr<platform::TcpSocket> real, std::shared_ptr<Shared> shared)
            : real_(std::move(real)), shared_(std::move(shared)) {
            subs_ += real_->connected.connect([this] { connected.raise(); });
            subs_ += real_->dataArrived.connect([this] { onData(); });
            subs_ += real_->closedByPeer.connect([this] {
                if (!cut_) closedByPeer.raise();
            });
            subs_ += real_->failed.connect([this](const QString& why, bool security) {
                if (!cut_) failed.raise(why, security);
            });
        }
        ~Line() override {
            *alive_ = false;
            std::erase(shared_->lines, this);
        }

        void connectTo(const QString& host, int port, platform::Millis timeout) override {
            if (shared_->gamePorts.contains(port) && !game_) {
                game_ = true;
                shared_->lines.push_back(this);
            }
            real_->connectTo(host, port, timeout);
        }
        bool isConnected() const override { return !cut_ && real_->isConnected(); }
        bool write(const QByteArray& bytes) override {
            if (cut_ || !real_->write(bytes)) return false;
            if (game_ && shared_->sentListener)
                for (const QByteArray& frame : bytes.split(wire::kFrameEnd))
                    for (const QStringList& fields : commandsOf(frame + wire::kFrameEnd))
                        shared_->sentListener(fields);
            return true;
        }
        QByteArray readAll() override { return std::exchange(ready_, {}); }
        void close() override { real_->close(); }

        // The line goes dead; the client hears of it as its platform would tell it.
        void cut(Cut how) {
            cut_ = true;
            ++shared_->cuts;
            if (how == Cut::Close) {
                real_->close();
                closedByPeer.raise();
            } else {
                failed.raise(QStringLiteral("The remote host reset the connection"), false);
            }
        }

        // Hands the client one frame at a time, so that a cut can fall right behind any command.
        void onData() {
            QByteArray bytes = real_->readAll();
            if (cut_) return;
            if (!game_) {
                ready_ += bytes;
                return dataArrived.raise();
            }
            carry_ += bytes;
            const std::shared_ptr<bool> alive = alive_;
            for (qsizetype end = carry_.indexOf(wire::kFrameEnd); end >= 0 && !cut_;
                 end = carry_.indexOf(wire::kFrameEnd)) {
                const QByteArray frame = carry_.left(end + 1);
                carry_.remove(0, end + 1);
                ready_ += frame;
                dataArrived.raise();
                if (!*alive) return;
                for (const QStringList& fields : commandsOf(frame)) {
                    if (shared_->listener) shared_->listener(fields);
                    if (!*alive || cut_) return;
                    if (const auto it = shared_->armed.find(fields.value(0)); it != shared_->armed.end()) {
                        const Cut how = it->second;
                        shared_->armed.erase(it);
                        return cut(how);
                    }
                }
            }
        }

        std::vector<QStringList> commandsOf(const QByteArray& frame) const {
            const QByteArray body = frame.left(frame.size() - 1);
            if (body.isEmpty()) return {};
            std::vector<QStringList> commands;
            for (QStringList& fields :
                 wire::splitCommands(wire::Form::Game, shared_->enc.decrypt(QString::fromLatin1(body))))
                if (!fields.value(0).isEmpty()) commands.push_back(std::move(fields));
            return commands;
        }

        std::unique_ptr<platform::TcpSocket> real_;
        std::shared_ptr<Shared> shared_;
        platform::Subscriptions subs_;
        QByteArray carry_;
        QByteArray ready_;
        bool game_ = false;
        bool cut_ = false;
        std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    };

    std::unique_ptr<platform::Network> real_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace testing_support
