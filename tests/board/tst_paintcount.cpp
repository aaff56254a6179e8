#include "board/PruZovoZad.h"
#include "controls/TAnimatedZovoZad.h"
#include "platform/BoardPanel.h"

#include "BoardFixture.h"

#include <QTest>

namespace {

// Counts the paints each watched widget receives.
class PaintCounter : public QObject {
public:
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        counts_[widget] = 0;
    }
    int count(QWidget* widget) const { return counts_.value(widget); }
    void reset() {
        for (auto it = counts_.begin(); it != counts_.end(); ++it)
            it.value() = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++counts_[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    QHash<QWidget*, int> counts_;
};

// Lets every pending repaint happen.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// What a drag step costs rests on two promises: panels that keep their colour are not
// repainted, and a tile whose tick changes nothing is not repainted.
class TestPaintCount : public QObject {
    Q_OBJECT

private slots:
    void onlyPanelsThatChangeColourRepaint();
    void tickThatChangesNothingDoesNotRepaint();
};

void TestPaintCount::onlyPanelsThatChangeColourRepaint() {
    BoardFixture board;
    board.freezeTiles();
    TForm1& form = board.form();
    PaintCounter counter;
    for (int k = 1; k <= 12; ++k)
        counter.watch(form.Panel(k));
    const QPoint grip(50, 50);
    // View 1 rests in slot 2, at the right; carry it to square 11 and a little further on.
    board.press(form.Vista(1)->pos() + grip);
    board.moveTo(QPoint(460, 365) + grip);
    board.moveTo(QPoint(461, 366) + grip); // the handler sees the previous position: 11 lights
    settle();
    QVERIFY(counter.count(form.Panel(11)) >= 1);
    counter.reset();
    board.moveTo(QPoint(462, 367) + grip);
    board.moveTo(QPoint(463, 366) + grip);
    settle();
    const QRect swept = QRect(QPoint(460, 365), QSize(104, 102));
    for (int k = 1; k <= 12; ++k) {
        if (!form.Panel(k)->geometry().intersects(swept))
            QCOMPARE(counter.count(form.Panel(k)), 0);
    }
    board.release(QPoint(463, 366) + grip);
}

void TestPaintCount::tickThatChangesNothingDoesNotRepaint() {
    BoardFixture board;
    board.freezeTiles();
    TAnimatedZovoZad* tile = board.form().Vista(5);
    PaintCounter counter;
    counter.watch(tile);
    settle();
    counter.reset();
    // At rest in its slot, with one frame: a tick steps the frame index back to the same frame.
    tile->TimerTick();
    tile->TimerTick();
    settle();
    QCOMPARE(counter.count(tile), 0);
    // A tick that shows another frame does repaint.
    QImage twoFrames(200, 100, QImage::Format_RGB32);
    twoFrames.fill(Qt::white);
    tile->setBitmap(twoFrames);
    tile->setColumns(2);
    settle();
    counter.reset();
    tile->TimerTick();
    settle();
    QCOMPARE(counter.count(tile), 1);
}

QTEST_MAIN(TestPaintCount)
#include "tst_paintcount.moc"
