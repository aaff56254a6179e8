#pragma once

// Moving a choice of square with the arrow keys across the two crosses as they lie on the board,
// not in the order of their numbers. Squares are numbered 1 to 12.
namespace SquareNavigation {

enum class Step { Left, Right, Up, Down };

// The square reached from the given one by a step: of the squares lying that way (more than twice
// as far along the step as across it), the nearest, an offset across counting double. The
// same square when none lies that way.
int next(int from, Step step);

} // namespace SquareNavigation
