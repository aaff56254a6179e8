// revadiz-guide: a tool of the build that turns the teachers' guide from Markdown into the web
// page the programs open for help. Each FROM=TO argument replaces a text before the conversion,
// so that the page gives the places of the installation rather than those of the source tree.
//   revadiz-guide GUIA.md OUT.html [FROM=TO]...
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "revadiz-guide: %s\n", qPrintable(message));
    return 1;
}

QString replaced(QString text, const QStringList& rules) {
    for (const QString& rule : rules) {
        const qsizetype equals = rule.indexOf(QLatin1Char('='));
        if (equals > 0)
            text.replace(rule.left(equals), rule.mid(equals + 1));
    }
    return text;
}

QByteArray page(const QString& markdown) {
    QTextDocument document;
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    const QString title = markdown.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('#'));
    document.setMetaInformation(QTextDocument::DocumentTitle, title.trimmed());
    QString html = document.toHtml();
    // A language for screen readers and browsers' hyphenation; Qt writes none.
    html.replace(QStringLiteral("<html>"), QStringLiteral("<html lang=\"es\">"));
    return html.toUtf8();
}

} // namespace

int main(int argc, char** argv) {
    // Laying out the text needs fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return fail(QStringLiteral("uso: revadiz-guide GUIA.md SALIDA.html [DE=A]..."));
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.fileName() + QStringLiteral(": ") + source.errorString());
    const QString markdown = replaced(QString::fromUtf8(source.readAll()), args.mid(3));
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(page(markdown)) < 0 || !out.commit())
        return fail(out.fileName() + QStringLiteral(": ") + out.errorString());
    return 0;
}
