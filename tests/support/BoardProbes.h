#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class BoardFixture;
class QWidget;
class TForm1;

// What the board tests look at and do beside the fixture's pointer: squares, accessible texts,
// tool tips, the record, clicks and keys as a pupil gives them.
namespace BoardProbes {

// Top-left corner and centre of square k (1 to 12), in the window's coordinates.
QPoint corner(int k);
QPoint centre(int k);
QString descriptionOf(QWidget* widget);
// Asks for a tool tip at a point of the board as Qt does, from the control under the pointer;
// true when someone answered it.
bool askToolTip(TForm1& form, QPoint p);
// The lines of the results record, header first; none when there is no record.
QStringList recordLines();
// A click of the pointer at a point of the window, routed as a real one.
void clickAt(BoardFixture& board, QPoint p);
// Picks up view i with a click, once the click's release has had its effects; false when it was
// not picked up.
bool pickUp(BoardFixture& board, int i);
// Makes the window the active one, so that keys reach its focus; false when it did not become so.
bool activate(BoardFixture& board);
// A key pressed and released on whatever holds the focus.
void key(int code);

} // namespace BoardProbes
