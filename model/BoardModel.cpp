/*
 * Holds the board's fixed geometry, the shuffle that deals views to home slots, and the running
 * score. Panels and slots are looked up by numbers from 1 to 12, which slotIndex turns into array
 * positions. baraja fills the order that homeSlot reads, so it has to run before homeSlot is
 * asked.
 */
#include "model/BoardModel.h"

#include "model/RandomSource.h"

#include <cassert>
#include <cmath>

namespace {

constexpr std::array<BoardPoint, BoardModel::ViewCount> kPosPaneles{{
    {104, 32},
    {0, 136},
    {104, 136},
    {208, 136},
    {312, 136},
    {104, 240},
    {248, 256},
    {144, 360},
    {248, 360},
    {352, 360},
    {456, 360},
    {248, 464},
}};

constexpr std::array<BoardPoint, BoardModel::ViewCount> kCasillas{{
    {464, 46},
    {568, 46},
    {672, 46},
    {464, 150},
    {568, 150},
    {672, 150},
    {568, 254},
    {672, 254},
    {568, 358},
    {672, 358},
    {568, 462},
    {672, 462},
}};

std::size_t slotIndex(int k) {
    assert(k >= 1 && k <= BoardModel::ViewCount);
    return static_cast<std::size_t>(k - 1);
}

} // namespace

BoardPoint BoardModel::posPaneles(int k) {
    return kPosPaneles.at(slotIndex(k));
}

BoardPoint BoardModel::casillas(int k) {
    return kCasillas.at(slotIndex(k));
}

// Panel 1 starts at x = 104, so 105 to 203 are inside, while 104 and 204 are not.
bool BoardModel::insideSquare(int k, std::int32_t x, std::int32_t y) {
    const BoardPoint corner = posPaneles(k);
    return corner.x < x && x < corner.x + ViewSize && corner.y < y && y < corner.y + ViewSize;
}

int BoardModel::squareAt(std::int32_t x, std::int32_t y) {
    for (int k = 1; k <= ViewCount; ++k) {
        if (insideSquare(k, x, y))
            return k;
    }
    return 0;
}

// One right of 8 is 12.5 and gives 12; 3 of 8 is 37.5 and gives 38. The product is taken in 64
// bits so that it cannot overflow.
std::optional<int> BoardModel::percentage(std::int32_t aciertos, std::int32_t totalVistas) {
    if (totalVistas <= 0)
        return std::nullopt;
    // nearbyint in the default rounding mode sends exact halves to the even neighbour.
    const long double quotient =
        static_cast<long double>(static_cast<std::int64_t>(aciertos) * 100) / totalVistas;
    return static_cast<int>(std::nearbyint(quotient));
}

void BoardModel::baraja(RandomSource& random) {
    random.randomize();
    std::array<std::int32_t, ViewCount + 1> pool{};
    for (int k = 1; k <= ViewCount; ++k)
        pool[static_cast<std::size_t>(k)] = k;
    // Slots 1 to n of the pool are still free. If n = 12 draws r = 3, view 12 gets slot 3 and the
    // 12 moves into place 3, so no slot is dealt twice.
    for (int n = ViewCount; n >= 1; --n) {
        int r = random.random(n) + 1;
        if (r < 1 || r > n) // a source that answers out of range must not reach outside the pool
            r = n;
        const auto un = static_cast<std::size_t>(n);
        const auto ur = static_cast<std::size_t>(r);
        orden_[un - 1] = pool[ur];
        pool[ur] = pool[un];
    }
}

BoardPoint BoardModel::homeSlot(int view) const {
    return casillas(orden(view));
}

std::int32_t BoardModel::orden(int view) const {
    return orden_.at(slotIndex(view));
}

// After a deal the first correction returns 12 as dealt and the next one 0, while the right views
// are added both times.
std::optional<BoardModel::Counted> BoardModel::recordCorrection(std::int32_t right) {
    Corregido = true;
    if (TotalVistas <= 0)
        return std::nullopt;
    Aciertos += right;
    const Counted counted{right, uncorrectedViews_};
    uncorrectedViews_ = 0;
    return counted;
}
