#pragma once

#include "croquis/Exercise.h"
#include "croquis/Progress.h"

#include <QScopedPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class CroquisWindow;
}
class ExerciseGrade;

// The pupil's window: the exercise's picture and statement, the paper to draw on, the pens,
// "Corregir" (first try: the marks; second try: the marks and the solution) and "Siguiente".
class CroquisWindow : public QWidget {
    Q_OBJECT

public:
    explicit CroquisWindow(std::unique_ptr<Progress> progress, QWidget* parent = nullptr);
    ~CroquisWindow() override;

    const Exercise* exercise() const { return exercise_ ? &*exercise_ : nullptr; }
    int tries() const { return tries_; }

signals:
    // A drawing was corrected for the last time: right at once, or on the second try.
    void exerciseDone(const Exercise& exercise, const ExerciseGrade& grade, int tries);

public slots:
    void nextExercise();
    void correct();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showGrade(const ExerciseGrade& grade, bool withSolution);
    void updateButtons();

    QScopedPointer<Ui::CroquisWindow> ui_;
    std::unique_ptr<Progress> progress_;
    std::optional<Exercise> exercise_;
    int tries_ = 0;
    bool finished_ = false;
};
