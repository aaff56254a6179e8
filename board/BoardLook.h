#pragma once

class BoardModel;
class QWidget;

namespace Ui {
class TForm1;
}

// How the main window looks and answers beside its handlers: its font, fixed size and colour,
// the built-in pictures, the mail component's settings of the layout, the buttons' glyphs and
// second keys, and Enter as a click of the focused button.
namespace BoardLook {

void dress(QWidget* window, Ui::TForm1& ui);
// The running score in the counter, right-aligned as the layout has it, and in the gauge.
void showScore(Ui::TForm1& ui, const BoardModel& model);

} // namespace BoardLook
