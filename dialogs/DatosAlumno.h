#pragma once

#include <QDialog>
#include <QScopedPointer>

class BoardModel;

namespace Ui {
class TDatosBox;
}

// The pupil data dialog: name and course for the results report. One modeless instance for
// the whole run; closing it only hides it, so the typed texts stay.
class TDatosBox : public QDialog {
    Q_OBJECT

public:
    TDatosBox(BoardModel& model, QWidget* owner);
    ~TDatosBox() override;

    // The caption of the dialog's heading label.
    void setHeading(const QString& text);
    // Stores each text that is not empty, kept to one line, and closes the dialog.
    void BitBtn1Click(QObject* sender);

signals:
    // The pupil data were stored.
    void stored();

protected:
    // Esc does nothing: the dialog has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QScopedPointer<Ui::TDatosBox> ui;
    BoardModel& model_;
};
