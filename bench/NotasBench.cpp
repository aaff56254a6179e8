// Times revadiz-notas over a school year of mails, kept as mbox files and as .eml files, and
// shows that its memory grows with the distinct rows it keeps, not with the size of the mails.
// Run with scripts/bench.sh.
#include "ClassYear.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program. It is passed on so that the tool runs in the same
// environment as the benchmark.
extern char** environ;

namespace {

// An exit code of -1 means that the tool did not start or was ended by a signal.
struct Sample {
    double seconds = 0;
    double peakRssMb = 0;
    int exitCode = -1;
};

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One run of the tool as its own process; wait4 gives the child's own peak resident memory.
Sample runTool(const QStringList& arguments, const QString& log) {
    // Owns the text that argv points into, so it has to stay alive until posix_spawn has returned.
    std::vector<QByteArray> bytes{QByteArray(REVADIZ_NOTAS_TOOL)};
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray logPath = QFile::encodeName(log);
    // The order matters: output 1 is opened on the log first and then copied to 2. The other way
    // round, errors would go to the benchmark's own output. The log is emptied at each run, so it
    // holds the latest one.
    posix_spawn_file_actions_addopen(&actions, 1, logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Sample sample;
    const double start = monotonicSeconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        // getrusage with RUSAGE_CHILDREN would instead give the largest peak among all children so
        // far, and a small run after a large one would look large.
        wait4(pid, &status, 0, &usage);
        sample.seconds = monotonicSeconds() - start;
        // Linux gives ru_maxrss in kilobytes.
        sample.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
        sample.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return sample;
}

// The sheets the table counted and its pupils, read back from notas.csv.
std::pair<long long, int> tableFigures(const QString& csv) {
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    long long sheets = 0;
    int pupils = 0;
    file.readLine(); // header
    while (!file.atEnd()) {
        // The third column is the sheet count. value gives an empty field, counted as 0, when a
        // line is too short.
        const QList<QByteArray> fields = file.readLine().split(',');
        // Neither names nor groups of the generated class hold a comma.
        sheets += fields.value(2).toLongLong();
        ++pupils;
    }
    return {sheets, pupils};
}

// Counts the "aviso:" marks in the log; -1 tells an unreadable log from one without warnings.
int warnings(const QString& log) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("aviso:"));
}

// Runs over the first quarter, half and all of the input, `Repeats` times each: the median time
// and the highest peak memory.
void benchInput(const char* what, const std::function<QStringList(int)>& parts, int partsInAll,
                qint64 bytes, const ClassYear::Figures& year, const QString& work) {
    constexpr int Repeats = 3;
    std::printf("%s, %.0f MB for all %d mails:\n", what, static_cast<double>(bytes) / 1e6,
                year.mails);
    const QString log = work + QStringLiteral("/log.txt");
    // Both part counts are multiples of 4, so the shares are whole: 2, 4 and 8 mbox files, or 1, 2
    // and 4 .eml folders.
    for (int quarters : {1, 2, 4}) {
        const QStringList inputs = parts(partsInAll * quarters / 4);
        std::vector<double> times;
        double peak = 0;
        Sample sample;
        for (int r = 0; r < Repeats; ++r) {
            // sample is overwritten by each repeat, so the exit code and warnings printed below
            // belong to the last one, while the time and the peak draw on all three.
            sample = runTool(QStringList{QStringLiteral("-o"), work} + inputs, log);
            times.push_back(sample.seconds);
            peak = std::max(peak, sample.peakRssMb);
        }
        std::sort(times.begin(), times.end());
        std::printf("  %d/4 of the input (%5d mails): %5.2f s (median of %d), peak resident "
                    "memory %5.1f MB, exit code %d, %d warnings\n",
                    quarters, year.mails * quarters / 4, times[times.size() / 2], Repeats, peak,
                    sample.exitCode, warnings(log));
    }
    // The last round took the whole input, so the table now in the work folder covers the full
    // year. Its sheet total can be compared with year.rows: a mail repeats the earlier rows of its
    // term, and counting those again would make the total larger.
    const auto [sheets, pupils] = tableFigures(work + QStringLiteral("/notas.csv"));
    std::printf("  table of all: %d pupils, %lld sheets (the records hold %d distinct rows)\n",
                pupils, sheets, year.rows);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // indexOf gives -1 when the option is absent, and position 0 is the program's name, so a real
    // option is above 0.
    const qsizetype mailsAt = args.indexOf(QStringLiteral("--mails"));
    const int mails = mailsAt > 0 ? args.value(mailsAt + 1).toInt() : 10000;
    QTemporaryDir dir;
    const QString folder = dir.path();
    const double start = monotonicSeconds();
    // The fixed seed gives each benchmark run the same mails, so its times can be compared with
    // earlier ones.
    const ClassYear::Figures year = ClassYear::write(folder, mails, 20260914);
    std::printf("revadiz-notas over a school year: %d pupils, %d mails, %d sheets corrected "
                "(written in %.1f s)\n",
                ClassYear::Pupils, year.mails, year.rows, monotonicSeconds() - start);
    // Both calls share one work folder, so the second replaces the log of the first; each reads
    // its own figures before it returns.
    benchInput(
        "mbox files, one per month", [&](int parts) { return ClassYear::mboxFiles(folder, parts); },
        ClassYear::MboxFiles, year.mboxBytes, year, folder);
    benchInput(
        ".eml files, a folder per quarter",
        [&](int parts) { return ClassYear::emlFolders(folder, parts); }, ClassYear::EmlFolders,
        year.emlBytes, year, folder);
    return 0;
}
