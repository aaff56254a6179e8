#pragma once

class QWidget;

namespace Ui {
class TForm1;
}

// How the main window looks and answers beside its handlers: its font, fixed size and colour,
// the built-in pictures, the buttons' glyphs and second keys, and Enter as a click of the
// focused button.
namespace BoardLook {

void dress(QWidget* window, Ui::TForm1& ui);

} // namespace BoardLook
