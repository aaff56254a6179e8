#pragma once

#include "model/RandomSource.h"

#include <random>

// The one generator of the process: the shuffle, the tiles' glide steps and the mail control's
// name all draw from it.
class Random : public RandomSource {
public:
    static Random& shared();

    void randomize() override;
    int random(int n) override;

private:
    Random();
    std::mt19937 engine_;
};
