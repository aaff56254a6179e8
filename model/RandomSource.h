#pragma once

// The two operations of the run-time generator that the program draws from; tests hand in a
// scripted source to check exact deals.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseeds from a clock reading.
    virtual void randomize() = 0;
    // A uniformly drawn whole number from 0 to n - 1; 0 when n < 1.
    virtual int random(int n) = 0;
};
