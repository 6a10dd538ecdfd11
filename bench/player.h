#pragma once
// A player who only taps and drags, on the client's real screens: logs in, opens tables from the
// lobby, takes seats, and at each own turn picks from the closed deck and throws a card on the open
// one. It plays to keep the tables going, not to win.

#include <QString>
#include <functional>

#include "client.h"

namespace bench {

class Player {
  public:
    explicit Player(Client& client) : c_(client) {}

    bool logIn();
    // Opens row `row` of a lobby tab and waits for the table's players; the table is then the one
    // played.
    bool openTable(const char* money, const char* tab, int row);
    // Takes the first free seat of the table played; at Point the buy-in takes `buyIn`.
    bool takeSeat(const char* buyIn = nullptr);
    // Leaves the table played through its leave button, back to the lobby.
    bool leaveTable();
    // In the lobby: fills the practice chips up again through the lobby's refill button.
    bool refillPlayMoney();
    // Plays the own turn at the table played, if it is one.
    void playTurnIfMine();

    // The table played, by its place among the open ones.
    std::size_t current = 0;
    table::view::Rummy_View* view() const { return c_.view(current); }
    table::view::Hand& hand() const { return view()->state().hand.cards; }
    // The point on a card where a finger takes it: its rank corner, which shows in a group.
    QPointF grip(std::size_t index) const;
    int turns = 0;
    // The step that last failed, whether its wait ran out, and what the screens showed then.
    QString failure;
    // Keeps the failure of `step` with the scene; false, for the caller to return.
    bool failed(const QString& step);

  private:
    // Frames until `done`; when it does not come, the failure of `step` is kept.
    bool waitFor(const QString& step, const std::function<bool()>& done);
    // What the shell, the lobby and each open table show: one line each.
    QString scene() const;
    platform::NodeRef part(const QString& name) const;
    bool partShown(const QString& name) const;
    bool tapPart(const QString& name);
    bool tapPastSwitcher(const QString& name);
    bool myTurn() const;
    void drag(QPointF from, QPointF to);

    Client& c_;
};

}  // namespace bench
