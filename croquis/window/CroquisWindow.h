#pragma once

#include "croquis/DrawingRun.h"
#include "croquis/Exercise.h"
#include "croquis/Progress.h"

#include "model/BoardModel.h"

#include <QScopedPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class CroquisWindow;
}
class ExerciseGrade;
class TDatosBox;

// The pupil's window: the exercise's picture and statement, the paper to draw on, the pens,
// "Corregir" (first try: the marks; second try: the marks and the solution) and "Siguiente".
// Each exercise's last correction adds a row to the drawing record, under the pupil data that
// "Datos" takes.
class CroquisWindow : public QWidget {
    Q_OBJECT

public:
    // recordPath: the drawing record, written after every counted correction.
    CroquisWindow(std::unique_ptr<Progress> progress, const QString& recordPath,
                  QWidget* parent = nullptr);
    ~CroquisWindow() override;

    const Exercise* exercise() const { return exercise_ ? &*exercise_ : nullptr; }
    int tries() const { return tries_; }
    const DrawingRun& run() const { return run_; }
    TDatosBox* pupilDialog() const { return datosBox_; }

signals:
    // A drawing was corrected for the last time: right at once, or on the second try.
    void exerciseDone(int tries);

public slots:
    void nextExercise();
    void correct();
    // Hands this run's rows to the mail program, addressed to the teacher.
    void sendResults();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showGrade(const ExerciseGrade& grade, bool withSolution);
    void updateButtons();
    void writeRecord();

    QScopedPointer<Ui::CroquisWindow> ui_;
    std::unique_ptr<Progress> progress_;
    std::optional<Exercise> exercise_;
    int tries_ = 0;
    bool finished_ = false;
    QString recordPath_;
    DrawingRun run_;
    BoardModel pupil_; // the pupil data, as the pupil data dialog keeps them
    TDatosBox* datosBox_ = nullptr;
};
