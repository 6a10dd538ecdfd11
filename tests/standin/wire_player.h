#pragma once
// A scripted player for the stand-in's game servers: it speaks the game wire over a real loopback socket,
// keeps every command it hears with the clock time it came at, and plays plainly when asked to.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <vector>

#include "game/arrange.h"
#include "game/judge.h"
#include "link/cipher.h"
#include "link/command.h"
#include "link/frames.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace standin::test {

// Every command any scripted player has heard: a pass of the event loop that adds none is a quiet one.
inline int& heardEverywhere() {
    static int count = 0;
    return count;
}

struct Heard {
    QStringList fields;
    platform::Millis at;
    QString word() const { return fields.value(0); }
};

class WirePlayer {
  public:
    WirePlayer(QString nick, platform::Clock& clock)
        : nick_(std::move(nick)), clock_(clock), enc_(wire::CipherKeys::fromSettings(platform::Settings())) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { read(); });
    }

    const QString& nick() const { return nick_; }
    int seat() const { return seat_; }
    const std::vector<Heard>& heard() const { return heard_; }
    std::vector<Heard> heard(const QString& word) const {
        std::vector<Heard> out;
        for (const Heard& h : heard_)
            if (h.word() == word) out.push_back(h);
        return out;
    }
    QStringList words() const {
        QStringList out;
        for (const Heard& h : heard_)
            out.push_back(h.word());
        return out;
    }
    // The hand as dealt or given back on a return, and as the player's own moves change it when it plays.
    const game::Cards& hand() const { return hand_; }
    int count(const QString& word) const { return static_cast<int>(heard(word).size()); }

    bool connectTo(quint16 port) {
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket_.waitForConnected(3000)) return false;
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }
    void disconnect() {
        socket_.disconnectFromHost();
        if (socket_.state() != QAbstractSocket::UnconnectedState) socket_.waitForDisconnected(1000);
    }

    void send(const QString& word, const QStringList& fields = {}) {
        const auto cmd = wire::buildCommand(wire::Form::Game, word, fields);
        socket_.write(*wire::encipheredFrame(enc_, *cmd));
        socket_.flush();
    }

    // Plays its own turns: picks from the closed deck, shows when the hand is complete and otherwise
    // gives up the card it likes least; declares or hands in its cards when another player shows.
    bool autoPlay = false;
    // Whether it declares as soon as another player's show is accepted; otherwise only when forced.
    bool declaresAtOnce = true;
    // Called for every command heard, after it is kept.
    std::function<void(const Heard&)> onHeard;

  private:
    void read() {
        for (const QByteArray& body : reader_.feed(socket_.readAll()))
            for (const QStringList& fields :
                 wire::splitCommands(wire::Form::Game, enc_.decrypt(QString::fromLatin1(body))))
                if (!fields.value(0).isEmpty()) hear({fields, clock_.now()});
    }

    void hear(const Heard& h) {
        heard_.push_back(h);
        ++heardEverywhere();
        const QString w = h.word();
        if (w == QLatin1String("TBLINFO")) {
            seat_ = 0;
            for (int i = 1; i < h.fields.size(); ++i) {
                const QStringList r = h.fields[i].split(QChar(':'));
                if (r.value(1) == nick_) seat_ = r.value(0).toInt();
            }
        } else if (w == QLatin1String("JOKER")) {
            wild_ = game::wildOfCut(h.fields.value(1).toInt());
        } else if (w == QLatin1String("CARDS")) {
            hand_ = game::readCodes(h.fields.value(1), QChar(':')).value_or(game::Cards{});
        } else if (w == QLatin1String("GROUP")) {
            hand_.clear();
            for (int i = 1; i < h.fields.size(); ++i) {
                const game::Cards group = game::readCodes(h.fields[i], QChar(',')).value_or(game::Cards{});
                hand_.insert(hand_.end(), group.begin(), group.end());
            }
        }
        if (autoPlay) play(h);
        if (onHeard) onHeard(h);
    }

    void play(const Heard& h) {
        const QString w = h.word();
        const QString mine = QString::number(seat_);
        if (w == QLatin1String("TURN") && h.fields.value(1) == mine && hand_.size() == 13) {
            send(QStringLiteral("REQCARD"), {mine, QStringLiteral("C")});
        } else if (w == QLatin1String("RESPCARD") && h.fields.value(1) == mine) {
            hand_.push_back(h.fields.value(3).toInt());
            afterPick();
        } else if (w == QLatin1String("ARRANGECARDS") && h.fields.value(3) != nick_ && !hand_.empty() &&
                   declaresAtOnce) {
            sendGroups(QStringLiteral("DECLAREALL"), {mine, QStringLiteral("0")});
        } else if (w == QLatin1String("FORCEDECLARE")) {
            sendGroups(QStringLiteral("DROP"), {mine});
        } else if (w == QLatin1String("DECLARE") && h.fields.value(1) == mine) {
            sendGroups(QStringLiteral("DECLARE"), {mine, QStringLiteral("0")});
        } else if (w == QLatin1String("TIMEOUTCARD")) {
            game::takeCard(hand_, h.fields.value(1).toInt());
        }
    }

    void afterPick() {
        const QString mine = QString::number(seat_);
        const game::Arrangement held = game::bestArrangement(hand_, wild_);
        for (int code : held.leftovers.empty() ? hand_ : held.leftovers) {
            game::Cards rest = hand_;
            game::takeCard(rest, code);
            if (!game::bestArrangement(rest, wild_).complete) continue;
            game::takeCard(hand_, code);
            send(QStringLiteral("FINISHED"), {mine, QString::number(code)});
            return;
        }
        const int code = held.leftovers.empty() ? hand_.back() : held.leftovers.front();
        game::takeCard(hand_, code);
        send(QStringLiteral("THROWNCARD"), {mine, QString::number(code)});
        sendGroups(QStringLiteral("GROUP"), {QStringLiteral("0"), mine});
    }

    void sendGroups(const QString& word, QStringList fields) {
        for (const game::Cards& g : game::bestArrangement(hand_, wild_).groups)
            fields.push_back(game::joinCodes(g, QChar(',')));
        send(word, fields);
    }

    QString nick_;
    platform::Clock& clock_;
    wire::EncDec enc_;
    QTcpSocket socket_;
    wire::FrameReader reader_;
    std::vector<Heard> heard_;
    int seat_ = 0;
    game::Cards hand_;
    rules::WildRank wild_;
};

// Lets the sockets speak: the event loop runs until a few passes in a row bring no command to anyone.
// Loopback bytes are readable as soon as they are written, so a quiet pass means nothing is on its way.
inline void settle() {
    constexpr int kQuietPasses = 3;
    for (int quiet = 0; quiet < kQuietPasses;) {
        const int before = heardEverywhere();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = heardEverywhere() == before ? quiet + 1 : 0;
    }
}

}  // namespace standin::test
