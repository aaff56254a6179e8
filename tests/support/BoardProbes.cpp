/*
 * Turns questions about the board into values a test can compare, and sends clicks and keys
 * through Qt's own event handling. Where an action takes effect later, as in pickUp() and
 * activate(), the function waits for the result and reports whether it came.
 */
#include "BoardProbes.h"

#include "BoardFixture.h"
#include "board/PlacementController.h"
#include "model/SheetFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QTest>

namespace BoardProbes {

QPoint corner(int k) {
    const BoardPoint p = BoardModel::posPaneles(k);
    return {p.x, p.y};
}

QPoint centre(int k) {
    return corner(k) + QPoint(50, 50);
}

QString descriptionOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

bool askToolTip(TForm1& form, QPoint p) {
    QWidget* under = form.childAt(p);
    // Where no control lies under the point, the form itself is asked.
    if (!under)
        under = &form;
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(&form, p), form.mapToGlobal(p));
    // sendEvent() returns after the event has been handled, so the answer can be read from it
    // right away.
    QApplication::sendEvent(under, &help);
    return help.isAccepted();
}

QStringList recordLines() {
    QFile file(SheetFiles::recordFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Lines end in CR LF; skipping empty parts drops the piece after the last one.
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void clickAt(BoardFixture& board, QPoint p) {
    QTest::mouseClick(board.window(), Qt::LeftButton, {}, p);
}

bool pickUp(BoardFixture& board, int i) {
    clickAt(board, board.centreOf(i));
    return QTest::qWaitFor(
        [&] { return board.form().placement()->held() == board.form().Vista(i); });
}

bool activate(BoardFixture& board) {
    board.form().activateWindow();
    return QTest::qWaitForWindowActive(&board.form());
}

void key(int code) {
    // Something must hold the focus, so call activate() first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(code));
}

} // namespace BoardProbes
