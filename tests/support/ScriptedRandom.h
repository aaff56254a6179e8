#pragma once

#include "model/RandomSource.h"

#include <QList>

// A generator that answers from a script and records what was asked of it.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<int> answers = {}) : answers_(std::move(answers)) {}

    void randomize() override { calls.append(QStringLiteral("randomize")); }
    int random(int n) override {
        calls.append(QStringLiteral("random(%1)").arg(n));
        const int answer = answers_.isEmpty() ? 0 : answers_.takeFirst();
        return answer;
    }

    // Answers to give after those already queued.
    void queue(const QList<int>& answers) { answers_ += answers; }

    QStringList calls;

private:
    QList<int> answers_;
};
