#pragma once
// Where the six seats stand: the fixed screen places round the table and the two layouts, the home
// layout (seat n at place n) and the layout rotated about the player's own seat. Pure functions.

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace table::view {

inline constexpr int kSeats = 6;
// A seat moved here is hidden: far off the table's left edge.
inline constexpr double kOffScreen = -100000;

struct Place {
    double x = 0;
    double y = 0;
    bool operator==(const Place&) const = default;
};

// Screen positions 1 to 6 (index 0 is no position): 1 the player's own place at the bottom, then round
// the table: right, upper right, top, upper left, left.
inline constexpr std::array<Place, kSeats + 1> kUserPos{
    {{0, 0}, {828, 1012}, {1638, 361}, {1315, 193}, {863, 150}, {407, 193}, {85, 361}}};
// Where each position's toss card lies.
inline constexpr std::array<Place, kSeats + 1> kTossPos{
    {{0, 0}, {971, 813}, {1746, 444.85}, {1406.35, 320.5}, {995, 272.65}, {545.3, 320.5}, {213.25, 444.85}}};

// A layout: for each seat number 1 to 6 its screen position, or 0 when the seat is hidden.
using SeatLayout = std::array<int, kSeats + 1>;

// The home layout: seat n at position n; at two-seat tables seat 1 at the bottom and seat 2 at the top,
// the other four hidden.
SeatLayout homeLayout(int capacity);

// The order in which seats are placed round the player: the own seat, then the higher seat numbers
// ascending, then the lower ones ascending. Seats outside 1 to 6 are no seats and are left out.
std::vector<int> rotationOrder(const std::vector<int>& seats, int ownSeat);

// The positions, in rotation order, for a table of `players` seated players (2 to 6); empty otherwise.
std::span<const int> rotatedPositions(int players);

// The rotated layout of `seats` about `ownSeat`: the own seat at the bottom, the others following in
// rotation order, every unlisted seat hidden. With fewer than two or more than six seats nothing is
// placed.
SeatLayout rotatedLayout(const std::vector<int>& seats, int ownSeat);

// The position a seat standing exactly at `place` occupies; none for a hidden seat or another place.
std::optional<int> positionAt(Place place);

}  // namespace table::view
