/*
 * Draws evenly from 0 to n - 1, or returns 0 without using the engine when n is below 1.
 */
#include "platform/Random.h"

#include <chrono>

Random& Random::shared() {
    static Random instance;
    return instance;
}

Random::Random() {
    randomize();
}

void Random::randomize() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The engine's seed holds 32 bits, so the upper half is folded in.
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int Random::random(int n) {
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
