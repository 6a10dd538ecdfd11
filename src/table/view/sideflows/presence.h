#pragma once
// Who is present at the table: the mark over a seat whose player's connection dropped, the seat a Pool
// watcher asks for again, and at Tournament tables the players marked away, with the prompt that lets
// the player come back.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/seats/seats.h"
#include "table/view/view_state.h"

namespace table::view {

class Presence {
  public:
    struct Hooks {
        std::function<void(const QString& word, const QStringList& fields)> send;
        // Every occupied seat's avatar is fetched again (Deal, when a player is back on line).
        std::function<void()> refetchAvatars;
        // The drop button comes back where the hand's rules allow; the hand itself is unchanged, so
        // nothing is reported.
        std::function<void()> offerDrop;
    };
    Presence(platform::NodeRef layout, Seats& seats, ViewState& state, Hooks hooks, Report report);

    // A player's connection dropped, or is back: the seat's mark, nothing else.
    void disconnected(const QStringList& fields);
    void connected(const QStringList& fields, bool refetchAvatars);
    // Pool: the seat a watcher is to ask for again; none or 0 changes nothing.
    void watcherSeat(std::optional<int> seat);
    // Tournament: the seats away now (the fields after the command word).
    void away(const QStringList& fields);
    // Tournament: one seat is away; for the player's own seat the I'm-back prompt opens.
    void markAway(int seat);
    // Tournament: the server reports one seat away, by its wire field.
    void awayReported(const QString& seatField) { markAway(seatOf(seatField)); }
    // Tournament: the server says a player is back.
    void back(const QStringList& fields);
    // The game is over: the prompt closes without a word to the server, and nobody is away.
    void forgetAway();
    bool promptOpen() const;
    const std::vector<int>& awaySeats() const { return away_; }

  private:
    void RestoreIamBack();
    // The seat the wire names, or a failure that stops the case.
    int seatOf(const QString& field) const;

    platform::NodeRef layout_;
    Seats& seats_;
    ViewState& st_;
    Hooks hooks_;
    Report report_;
    std::vector<int> away_;
    platform::Subscription iamBack_;
};

}  // namespace table::view
