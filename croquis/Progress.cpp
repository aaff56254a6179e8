/*
 * Chooses the exercises of one run and adapts them to the results. The caller alternates next,
 * which picks a model and builds the exercise, with record, which moves the kind and the level
 * that the following next will use. fixLevel and keepOnly narrow the choice and work in either
 * order.
 */
#include "Progress.h"

#include "ModelSource.h"

#include "sheets/SheetIndex.h"

#include <QDir>

#include <algorithm>
#include <stdexcept>

Progress::Progress(std::vector<Model> models, std::function<int(int)> random)
    : models_(std::move(models)), random_(std::move(random)) {
    // Checked first because lowestLevel dereferences the smallest element, which an empty list
    // does not have.
    if (models_.empty())
        throw std::runtime_error("no hay modelos para los ejercicios");
    level_ = lowestLevel();
}

std::vector<Progress::Model> Progress::library(const QString& folder) {
    std::vector<Model> models;
    for (const SheetIndex::Entry& entry : SheetIndex::read(folder)) {
        const QString path = QDir(folder).filePath(entry.name + QStringLiteral(".txt"));
        try {
            const std::vector<SolidModel> objects = ModelSource::read(path);
            // The first object takes the entry's name and the next one adds "/2", as in
            // "06-rampa/2"; both share the entry's level.
            for (std::size_t i = 0; i < objects.size(); ++i)
                models.push_back({i == 0 ? entry.name : entry.name + QStringLiteral("/2"),
                                  objects[i], entry.level});
        } catch (const ModelSource::Error& error) {
            throw std::runtime_error(error.message().toStdString());
        }
    }
    return models;
}

void Progress::fixLevel(int level) {
    level_ = level;
    fixed_ = true;
}

bool Progress::keepOnly(const QStringList& names) {
    std::vector<Model> kept;
    std::copy_if(models_.begin(), models_.end(), std::back_inserter(kept),
                 [&](const Model& m) { return names.contains(m.name); });
    // The selection is built aside, so a failed one leaves the models as they were.
    if (kept.empty())
        return false;
    models_ = std::move(kept);
    // The old level may have no models left; a fixed one is kept all the same.
    if (!fixed_)
        level_ = lowestLevel();
    return true;
}

int Progress::lowestLevel() const {
    return std::min_element(models_.begin(), models_.end(),
                            [](const Model& a, const Model& b) { return a.level < b.level; })
        ->level;
}

Exercise Progress::next() {
    std::vector<const Model*> fitting;
    // The pupil's level, or the nearest below it that has models.
    for (int level = level_; fitting.empty() && level > 0; --level) {
        for (const Model& m : models_) {
            if (m.level == level)
                fitting.push_back(&m);
        }
    }
    // Reached when all the models lie above the level, as with level 1 fixed and models from level
    // 2 up.
    if (fitting.empty())
        fitting.push_back(&models_.front());
    // Not the same object twice in a row, where the level has another.
    if (fitting.size() > 1)
        std::erase_if(fitting, [&](const Model* m) { return m->name == last_; });
    const Model& chosen = *fitting[std::size_t(random_(int(fitting.size())))];
    last_ = chosen.name;
    // The count starts at 0, so the first exercise is European and the second American.
    const auto system =
        exercises_++ % 2 == 0 ? Placement::System::European : Placement::System::American;
    return Exercise(Exercise::Kind(kind_), chosen.model, chosen.name, system, random_(6));
}

void Progress::record(bool right) {
    if (!right) {
        streak_ = 0;
        return;
    }
    kind_ = (kind_ + 1) % Exercise::Kinds;
    // The streak is counted before fixed_ is looked at; a fixed level never moves.
    if (++streak_ < 2 || fixed_)
        return;
    streak_ = 0;
    // The next level that has models; the highest one stays.
    int above = level_;
    // Finds the smallest level above the present one, in whatever order the models come: from
    // level 1 with models of 4 and 3, above goes to 4 and then to 3.
    for (const Model& m : models_) {
        if (m.level > level_ && (above == level_ || m.level < above))
            above = m.level;
    }
    level_ = above;
}
