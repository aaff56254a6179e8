#pragma once

#include <QString>

// What each square of the board is: the cross it belongs to and the view of that cross's object
// that goes there. Squares 1 to 6 make the European (first-angle) cross, 7 to 12 the American
// (third-angle) one; each cross is one square above, a row of four, one square below.
namespace Squares {

enum class Cross { European, American };
enum class View { Above, Below, Left, Right, Front, Rear };

Cross crossOf(int square);
View viewOf(int square);
// The view's name as a pupil reads it in a sentence, with its article, in the program's
// language: "la vista desde abajo".
QString viewName(View view);

} // namespace Squares
