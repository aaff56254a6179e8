#pragma once

#include <QString>

#include <optional>

// One start of a Qt program with the first-frame watcher loaded into it.
class FirstFrameRun {
public:
    struct Sample {
        double startupMs = 0; // from just before the process starts to its first frame
        double cpuMs = 0;     // CPU time the process used up to that frame
        double peakRssMb = 0; // peak resident memory up to that frame
    };

    // pluginDir holds generic/ with the watcher plugin. Empty when the program failed to report.
    static std::optional<Sample> run(const QString& program, const QString& pluginDir);

private:
    static double monotonicMs();
};
