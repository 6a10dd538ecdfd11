/*
 * Works out which screen position each seat takes, as arrays indexed by seat number in which 0
 * means hidden. For the rotated layout, rotationOrder lines up the seats, rotatedPositions gives
 * as many positions, and the two are paired index by index.
 */
#include "table/view/seats/seat_places.h"

#include <algorithm>

namespace table::view {
namespace {

constexpr int kTopPosition = 4;

bool isSeat(int seat) {
    return seat >= 1 && seat <= kSeats;
}

}  // namespace

SeatLayout homeLayout(int capacity) {
    SeatLayout layout{};
    if (capacity == 2) {
        layout[1] = 1;
        layout[2] = kTopPosition;
        return layout;
    }
    // Every capacity other than 2, an unknown one passed as 0 included, gets all six places.
    for (int seat = 1; seat <= kSeats; ++seat)
        layout[seat] = seat;
    return layout;
}

// Duplicates are dropped. Seats 5, 2, 3, 6 with own seat 3 give 3, 5, 6, 2.
std::vector<int> rotationOrder(const std::vector<int>& seats, int ownSeat) {
    std::vector<int> sorted;
    for (int s : seats)
        if (isSeat(s) && s != ownSeat && std::find(sorted.begin(), sorted.end(), s) == sorted.end())
            sorted.push_back(s);
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> order;
    // Added even if the list lacks it, which is why rotatedLayout checks for it first.
    if (isSeat(ownSeat)) order.push_back(ownSeat);
    for (int s : sorted)
        if (s > ownSeat) order.push_back(s);
    for (int s : sorted)
        if (s < ownSeat) order.push_back(s);
    return order;
}

std::span<const int> rotatedPositions(int players) {
    // Static, because the returned span only points at the array.
    static constexpr int two[] = {1, 4};
    static constexpr int three[] = {1, 3, 5};
    static constexpr int four[] = {1, 2, 4, 6};
    static constexpr int five[] = {1, 2, 3, 4, 5};
    static constexpr int six[] = {1, 2, 3, 4, 5, 6};
    switch (players) {
        case 2:
            return two;
        case 3:
            return three;
        case 4:
            return four;
        case 5:
            return five;
        case 6:
            return six;
        default:
            return {};
    }
}

SeatLayout rotatedLayout(const std::vector<int>& seats, int ownSeat) {
    SeatLayout layout{};
    if (std::find(seats.begin(), seats.end(), ownSeat) == seats.end()) return layout;
    const std::vector<int> order = rotationOrder(seats, ownSeat);
    const std::span<const int> positions = rotatedPositions(static_cast<int>(order.size()));
    if (positions.size() != order.size() || order.empty() || order.front() != ownSeat) return layout;
    // Seats 5, 2, 3 about seat 3: the order 3, 5, 2 meets positions 1, 3, 5.
    for (std::size_t k = 0; k < order.size(); ++k)
        layout[order[k]] = positions[k];
    return layout;
}

std::optional<int> positionAt(Place place) {
    // Exact comparison works because Seats::place copies its coordinates from this same table.
    for (int p = 1; p <= kSeats; ++p)
        if (kUserPos[p] == place) return p;
    return std::nullopt;
}

}  // namespace table::view
