#pragma once

#include "Exercise.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The way through the library's levels in one run: exercises of the pupil's level, two right
// in a row moving up a level, a mistake giving the same kind again at the same level. The
// kinds take turns after each right answer; the two systems take turns with every exercise.
class Progress {
public:
    struct Model {
        QString name; // the model file's name, less ".txt", and "/2" for its second object
        SolidModel model;
        int level = 1;
    };
    // random(n): a whole number from 0 to n - 1.
    Progress(std::vector<Model> models, std::function<int(int)> random);

    // Every object of the models of a folder that holds niveles.csv; raises std::runtime_error
    // in Spanish.
    static std::vector<Model> library(const QString& folder);

    int level() const { return level_; }
    // The teacher's choice: one level for good, the pupil's results notwithstanding.
    void fixLevel(int level);
    // The teacher's choice: these models only, by their names; false, and nothing changed, when
    // none of them is among the models.
    bool keepOnly(const QStringList& names);
    Exercise next();
    void record(bool right);

private:
    int lowestLevel() const;

    std::vector<Model> models_;
    std::function<int(int)> random_;
    int level_ = 1;
    bool fixed_ = false;
    int streak_ = 0;
    int kind_ = 0;
    int exercises_ = 0;
    QString last_;
};
