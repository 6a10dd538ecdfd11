/*
 * Builds the rows of the lobby lists by creating an asset for each and filling its named parts
 * from values that are already formatted. Table and tournament rows share a base that switches
 * between a resting look, chosen by index, and the pressed look. Detail lines use one asset whose
 * state follows the kind of tab. The constructors do all the filling, and nothing here updates a
 * row's texts afterwards.
 */
#include "lobby/list_rows.h"

namespace lobby {
namespace {

// Colours the white text of a part with `colour`.
void paint(platform::NodeRef part, const QColor& colour) {
    // The tint multiplies each channel, so white text takes exactly the given colour: 255, 0, 0
    // gives factors 1, 0, 0. Text that is not white in the asset would come out darker.
    platform::ColorTransform t;
    t.redMul = colour.redF();
    t.greenMul = colour.greenF();
    t.blueMul = colour.blueF();
    part.setTint(t);
}

void put(platform::NodeRef row, const char* part, const QString& text) {
    row.child(QLatin1String(part)).setText(text);
}

}  // namespace

TappableRow::TappableRow(platform::Display& display, const QString& asset, int index)
    : node_(display.create(asset, QStringLiteral("row%1").arg(index))), index_(index) {
    // Gives the new row its resting look, which depends on index_ being set already.
    unselectItem();
}

void TappableRow::selectItem() {
    armed_ = true;
    node_.gotoAndStop(static_cast<int>(RowLook::Pressed));
}

// Index 0 rests as Even, 1 as Odd, 2 as Even again, so neighbouring rows differ.
void TappableRow::unselectItem() {
    armed_ = false;
    node_.gotoAndStop(static_cast<int>(index_ % 2 == 0 ? RowLook::Even : RowLook::Odd));
}

TableRow::TableRow(platform::Display& display, int index, const TableRowValues& v)
    : TappableRow(display, QStringLiteral("TableRow"), index) {
    put(node_, "col1", v.first);
    put(node_, "col2", v.second);
    put(node_, "col3", v.seats);
    put(node_, "col4", v.players);
    put(node_, "playing", v.playing);
    put(node_, "seating", v.seating);
    // Only these four columns take the row's colour; playing and seating keep the asset's own.
    for (const char* part : {"col1", "col2", "col3", "col4"})
        paint(node_.child(QLatin1String(part)), v.colour);
}

TourneyRow::TourneyRow(platform::Display& display, int index, const TourneyRowValues& v)
    : TappableRow(display, QStringLiteral("TourneyRow"), index) {
    node_.child(QStringLiteral("joinedMark")).setVisible(v.joined);
    put(node_, "name", v.name);
    paint(node_.child(QStringLiteral("name")), v.nameColour);
    put(node_, "entry", v.entry);
    put(node_, "prize", v.prize);
    put(node_, "start", v.start);
    put(node_, "status", v.status);
    node_.child(QStringLiteral("lockMark")).setVisible(v.locked);
    // The same asset also serves as the row of an empty list, so its message must be hidden here.
    node_.child(QStringLiteral("emptyText")).setVisible(false);
}

// The row for an empty list: every other part is hidden and only the message is left.
TourneyRow::TourneyRow(platform::Display& display) : TappableRow(display, QStringLiteral("TourneyRow"), 0) {
    for (const char* part : {"joinedMark", "name", "entry", "prize", "start", "status", "lockMark"})
        node_.child(QLatin1String(part)).setVisible(false);
    put(node_, "emptyText", QStringLiteral("No Tournament Found"));
}

std::unique_ptr<TourneyRow> TourneyRow::empty(platform::Display& display) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<TourneyRow>(new TourneyRow(display));
}

DetailRow::DetailRow(platform::Display& display, int index, DetailKind kind, const std::array<QString, 4>& f)
    : node_(display.create(QStringLiteral("DetailRow"), QStringLiteral("line%1").arg(index))), index_(index) {
    // The kind's number is the asset's state; the four texts are then filled by position.
    node_.gotoAndStop(static_cast<int>(kind));
    put(node_, "f1", f[0]);
    put(node_, "f2", f[1]);
    put(node_, "f3", f[2]);
    put(node_, "f4", f[3]);
}

}  // namespace lobby
