/*
 * Puts shell scripts in place of external programs by making PATH a single folder of its own. The
 * scripts and the test talk through files in that folder: a script leaves its calls, arguments,
 * attachments or process id there, and the reading methods turn them back into lists. In the other
 * direction, release() creates the file that a held script is waiting for. The destructor ends
 * scripts that still run and gives PATH back.
 */
#include "FakePrograms.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

struct ProcStat {
    char state = 0;
    qint64 parent = 0;
};

// State and parent from /proc/<pid>/stat; the name in parentheses may hold spaces.
ProcStat procStat(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const QByteArray state = fields.value(0);
    return {state.isEmpty() ? char(0) : state.at(0), fields.value(1).toLongLong()};
}

} // namespace

// The old PATH is saved in the initialiser, before the body replaces it.
FakePrograms::FakePrograms() : savedPath_(qgetenv("PATH")) {
    qputenv("PATH", dir_.path().toLocal8Bit());
}

FakePrograms::~FakePrograms() {
    endKeptRunning();
    qputenv("PATH", savedPath_);
}

// Truncating lets a later call with the same name replace the script. It is closed before it may
// be run, since Linux refuses to execute a file that is open for writing.
void FakePrograms::writeScript(const QString& name, const QString& body) {
    QFile script(dir_.filePath(name));
    script.open(QIODevice::WriteOnly | QIODevice::Truncate);
    script.write(QStringLiteral("#!/bin/sh\n").toLocal8Bit() + body.toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Only shell builtins and absolute paths in the scripts: PATH holds nothing but this folder.
QString FakePrograms::logLine(const QString& name) const {
    return QStringLiteral("line=\"%1\"\n"
                          "for a in \"$@\"; do line=\"$line|$a\"; done\n"
                          "echo \"$line\" >> '%2'\n")
        .arg(name, dir_.filePath(QStringLiteral("calls.log")));
}

void FakePrograms::add(const QString& name, int exitCode, const QString& output) {
    const QString print =
        output.isEmpty() ? QString() : QStringLiteral("printf '%s\\n' '%1'\n").arg(output);
    // This arg() applies to the last literal only; the parts before it are already filled in. The
    // output stands between single quotes in the script and must hold none itself.
    writeScript(name, logLine(name) + print + QStringLiteral("exit %1\n").arg(exitCode));
}

// The script logs its call and then looks for the release file every 0.05 seconds, 200 times at
// most. After about 10 seconds it exits with the same code, so a test that never releases it does
// not hang.
void FakePrograms::addHeld(const QString& name, int exitCode) {
    writeScript(name, logLine(name) + QStringLiteral("i=0\n"
                                                     "while [ ! -e '%1' ] && [ $i -lt 200 ]; do\n"
                                                     "  /bin/sleep 0.05; i=$((i+1))\n"
                                                     "done\n"
                                                     "exit %2\n")
                                          .arg(dir_.filePath(QStringLiteral("release-") + name))
                                          .arg(exitCode));
}

void FakePrograms::release(const QString& name) {
    // Opening for writing creates the empty file, and its existence is the signal. It stays there,
    // so later runs under this name do not wait.
    QFile(dir_.filePath(QStringLiteral("release-") + name)).open(QIODevice::WriteOnly);
}

QStringList FakePrograms::calls() const {
    QFile log(dir_.filePath(QStringLiteral("calls.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString FakePrograms::recording(const QString& name) const {
    // Each run takes the first free number as its folder and writes each argument to a file of its
    // own. Unlike the joined line in calls.log, this keeps empty arguments and those with line
    // breaks or bars: a second run with "a" and "" leaves 2/1 holding "a" and 2/2 empty.
    return QStringLiteral("runs='%1'\n"
                          "n=1\n"
                          "while [ -e \"$runs\"/$n ]; do n=$((n+1)); done\n"
                          "/bin/mkdir -p \"$runs\"/$n\n"
                          "i=0\n"
                          "for a in \"$@\"; do i=$((i+1)); printf '%s' \"$a\" > \"$runs\"/$n/$i; "
                          "done\n")
        .arg(dir_.filePath(QStringLiteral("runs/") + name));
}

// A stand-in that keeps running leaves its process id behind and becomes a long sleep.
QString FakePrograms::then(Then next, int exitCode) const {
    if (next == Then::Exit)
        return QStringLiteral("exit %1\n").arg(exitCode);
    return QStringLiteral("echo $$ >> '%1'\n"
                          "exec /bin/sleep 60\n")
        .arg(dir_.filePath(QStringLiteral("kept-running")));
}

void FakePrograms::addRecorder(const QString& name, int exitCode, Then next) {
    writeScript(name, recording(name) + then(next, exitCode));
}

void FakePrograms::addClawsMail(int exitCode) {
    const QString name = QStringLiteral("claws-mail");
    // The list of attachments is emptied at each run and so tells of the latest one. Arguments
    // after --attach are taken until another option starting with two dashes. In a mailto address
    // an attachment counts only when attach= occurs exactly once: "mailto:?attach=a&subject=b"
    // gives "a", while two of them give nothing.
    writeScript(name, recording(name) +
                          QStringLiteral("attached='%1'\n"
                                         ": > \"$attached\"\n"
                                         "mode=\n"
                                         "for a in \"$@\"; do\n"
                                         "  case \"$a\" in\n"
                                         "    --attach) mode=attach; continue ;;\n"
                                         "    --*) mode=; continue ;;\n"
                                         "  esac\n"
                                         "  if [ \"$mode\" = attach ]; then\n"
                                         "    printf '%s\\n' \"$a\" >> \"$attached\"; continue\n"
                                         "  fi\n"
                                         "  case \"$a\" in mailto:*)\n"
                                         "    rest=\"$a\"; n=0; one=\n"
                                         "    while :; do case \"$rest\" in\n"
                                         "      *attach=*) rest=\"${rest#*attach=}\"; n=$((n+1));"
                                         " one=\"${rest%%&*}\" ;;\n"
                                         "      *) break ;;\n"
                                         "    esac; done\n"
                                         "    [ $n -eq 1 ] && printf '%s\\n' \"$one\" >> "
                                         "\"$attached\" ;;\n"
                                         "  esac\n"
                                         "done\n")
                              .arg(dir_.filePath(QStringLiteral("attached-") + name)) +
                          then(Then::Exit, exitCode));
}

QStringList FakePrograms::attachedBy(const QString& name) const {
    QFile log(dir_.filePath(QStringLiteral("attached-") + name));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void FakePrograms::addXdgEmail(int exitCode, Then next) {
    // After recording, an empty text option ends it with status 1, as the real one ends with
    // "text argument missing".
    const QString name = QStringLiteral("xdg-email");
    // Each argument is judged by the one before it, so --subject followed by "" ends the script
    // there, before the ending chosen by next. The run has been recorded by then.
    writeScript(name, recording(name) +
                          QStringLiteral("previous=\n"
                                         "for a in \"$@\"; do\n"
                                         "  case \"$previous\" in\n"
                                         "    --subject|--body|--cc|--bcc) "
                                         "[ -n \"$a\" ] || exit 1 ;;\n"
                                         "  esac\n"
                                         "  previous=\"$a\"\n"
                                         "done\n") +
                          then(next, exitCode));
}

QList<QStringList> FakePrograms::recordedRuns(const QString& name) const {
    QList<QStringList> result;
    const QDir runs(dir_.filePath(QStringLiteral("runs/") + name));
    // Counts up until a number is missing, which matches the way recording() hands them out and
    // keeps run 10 after run 9, where a sorted listing would put it before run 2.
    for (int n = 1; runs.exists(QString::number(n)); ++n) {
        QStringList args;
        const QDir run(runs.filePath(QString::number(n)));
        for (int i = 1; run.exists(QString::number(i)); ++i) {
            QFile arg(run.filePath(QString::number(i)));
            arg.open(QIODevice::ReadOnly);
            args << QString::fromUtf8(arg.readAll());
        }
        result << args;
    }
    return result;
}

QList<qint64> FakePrograms::keptRunning() const {
    QFile file(dir_.filePath(QStringLiteral("kept-running")));
    QList<qint64> pids;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                pids << line.toLongLong();
        }
    }
    return pids;
}

void FakePrograms::endKeptRunning() {
    for (const qint64 pid : keptRunning()) {
        // Only a child of this process: an id freed and taken again belongs to someone else.
        if (isRunning(pid) && procStat(pid).parent == qint64(getpid()))
            ::kill(pid_t(pid), SIGTERM);
    }
}

bool FakePrograms::isRunning(qint64 pid) {
    const char state = procStat(pid).state;
    // State 0 means there is no such process; Z is one that has ended but has not been collected
    // by its parent, and X is a dead one.
    return state != 0 && state != 'Z' && state != 'X';
}

bool FakePrograms::isGone(qint64 pid) {
    // Stricter than isRunning() being false: a process that has ended keeps its /proc entry until
    // its parent collects it.
    return !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}
