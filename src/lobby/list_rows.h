#pragma once
// The three kinds of lobby row: a table, a tournament (or the one row of an empty tournament list), and
// a line of the tournament details. Each is an asset whose named texts are filled from plain values.

#include <QString>
#include <array>

#include "lobby/row_values.h"
#include "lobby/touch_list.h"
#include "platform/display.h"

namespace lobby {

// Looks of a tappable row, as its asset numbers them.
enum class RowLook : int { Even = 1, Odd = 2, Pressed = 3 };

// A tappable row: alternating ground by index, the pressed look while armed.
class TappableRow : public ListRow {
  public:
    TappableRow(platform::Display& display, const QString& asset, int index);
    platform::NodeRef node() const override { return node_; }
    int index() const override { return index_; }
    void selectItem() override;
    void unselectItem() override;
    bool armed() const override { return armed_; }

  protected:
    platform::Node node_;
    int index_;
    bool armed_ = false;
};

class TableRow final : public TappableRow {
  public:
    TableRow(platform::Display& display, int index, const TableRowValues& values);
};

class TourneyRow final : public TappableRow {
  public:
    TourneyRow(platform::Display& display, int index, const TourneyRowValues& values);
    // The single row of a list with no tournament to show.
    static std::unique_ptr<TourneyRow> empty(platform::Display& display);

  private:
    explicit TourneyRow(platform::Display& display);
};

// The kinds of the details tabs, numbered as the tab indicator and the row asset number them.
enum class DetailKind : int { Details = 1, Structure = 2, Players = 3, Prizes = 4 };

class DetailRow final : public ListRow {
  public:
    DetailRow(platform::Display& display, int index, DetailKind kind, const std::array<QString, 4>& fields);
    platform::NodeRef node() const override { return node_; }
    int index() const override { return index_; }
    void selectItem() override {}
    void unselectItem() override {}
    bool armed() const override { return false; }

  private:
    platform::Node node_;
    int index_;
};

}  // namespace lobby
