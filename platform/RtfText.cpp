/*
 * Reads the bytes once from front to back, with a stack of group states that follows the braces.
 * Plain and escaped bytes collect in a buffer that is decoded from Windows-1252 as a run, while
 * characters made by control words go straight to the result. The buffer is flushed before such a
 * character is added, which keeps the two sources in document order.
 */
#include "platform/RtfText.h"

#include "platform/Windows1252.h"

#include <QList>
#include <QSet>

#include <cctype>

namespace {

// Groups whose content is never shown as text.
const QSet<QByteArray> kHiddenDestinations{
    "fonttbl",   "colortbl",  "stylesheet",        "info",     "pict",     "header",
    "footer",    "headerl",   "headerr",           "footerl",  "footerr",  "object",
    "themedata", "listtable", "listoverridetable", "xmlnstbl", "generator"};

// State that a nested group inherits by copy and that its closing brace discards, so hiding a
// group hides everything inside it and ends with it.
struct Group {
    bool hidden = false;
    int unicodeSkip = 1;
};

// Holds a reference to the data, which must outlive the parser, and serves for one run.
class Parser {
public:
    explicit Parser(const QByteArray& data) : data_(data) {}

    QString run() {
        // A base group below the document's own keeps last() valid; the size test at a closing
        // brace never removes it, even when braces are unbalanced.
        groups_.append(Group{});
        while (pos_ < data_.size()) {
            const char c = data_[pos_++];
            if (c == '{') {
                groups_.append(groups_.last());
            } else if (c == '}') {
                flushBytes();
                if (groups_.size() > 1)
                    groups_.removeLast();
            } else if (c == '\\') {
                controlWord();
            } else if (c != '\r' && c != '\n') {
                addByte(c);
            }
        }
        flushBytes();
        return text_;
    }

private:
    void addByte(char c) {
        if (!groups_.last().hidden)
            pending_.append(c);
    }
    void addText(const QString& s) {
        flushBytes();
        if (!groups_.last().hidden)
            text_ += s;
    }
    void flushBytes() {
        text_ += Windows1252::decode(pending_);
        pending_.clear();
    }

    void controlWord() {
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < data_.size() && std::isalpha(static_cast<unsigned char>(data_[pos_])))
            word += data_[pos_++];
        QByteArray digits;
        if (pos_ < data_.size() &&
            (data_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(data_[pos_]))))
            digits += data_[pos_++];
        while (pos_ < data_.size() && std::isdigit(static_cast<unsigned char>(data_[pos_])))
            digits += data_[pos_++];
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;
        apply(word, digits.toInt());
    }

    void controlSymbol(char c) {
        // Two hex digits give one byte: "\'e9" adds 0xE9, decoded later as "é". Digits that are
        // not hex are consumed without adding anything, and an escape cut off by the end of the
        // data is ignored.
        if (c == '\'') {
            const bool ok = pos_ + 2 <= data_.size();
            if (ok) {
                bool valid = false;
                const int value = data_.mid(pos_, 2).toInt(&valid, 16);
                pos_ += 2;
                if (valid)
                    addByte(static_cast<char>(value));
            }
        } else if (c == '*') {
            // Marks a destination that readers may ignore if they do not know it; here the rest of
            // the group is hidden whatever word follows.
            groups_.last().hidden = true;
        } else if (c == '~') {
            addText(QString(QChar(0x00A0)));
        } else if (c == '\n' || c == '\r') {
            addText(QStringLiteral("\n"));
        } else if (c == '\\' || c == '{' || c == '}') {
            addByte(c);
        }
    }

    void apply(const QByteArray& word, int value) {
        if (kHiddenDestinations.contains(word)) {
            groups_.last().hidden = true;
        } else if (word == "par" || word == "line" || word == "row") {
            addText(QStringLiteral("\n"));
        } else if (word == "tab" || word == "cell") {
            addText(QStringLiteral("\t"));
        } else if (word == "uc") {
            groups_.last().unicodeSkip = value;
        } else if (word == "u") {
            addText(QString(QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value))));
            skipFallback(groups_.last().unicodeSkip);
        }
    }

    // After \uN the next characters (escaped bytes count as one) are a fallback for old readers.
    void skipFallback(int count) {
        // An escaped byte takes four characters: backslash, apostrophe and two digits. A brace
        // stops the skip unread, so that run() still sees it and the group stack stays in step.
        // The position may pass the end of cut-short data, which the bounds tests elsewhere allow
        // for.
        for (int n = 0; n < count && pos_ < data_.size(); ++n) {
            if (data_[pos_] == '\\' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\'')
                pos_ += 4;
            else if (data_[pos_] == '{' || data_[pos_] == '}')
                return;
            else
                ++pos_;
        }
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
    QList<Group> groups_;
    // Bytes of visible groups only, waiting to be decoded.
    QByteArray pending_;
    QString text_;
};

} // namespace

bool RtfText::isRtf(const QByteArray& data) {
    return data.startsWith("{\\rtf");
}

QString RtfText::toPlainText(const QByteArray& data) {
    return Parser(data).run();
}
