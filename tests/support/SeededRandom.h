#pragma once

#include "model/RandomSource.h"

#include <random>

// A generator with a fixed seed: draws that look random but are the same on every run.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed = 20261215) : engine_(seed) {}

    void randomize() override {}
    int random(int n) override {
        return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};
