// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/error_report.h"

#include <QMessageBox>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

namespace phasorama {

namespace {

// An entry longer than this, as shown, keeps only its two ends.
constexpr qsizetype kLongestShownEntry = 100;
constexpr qsizetype kShownEnd = 40;

// Characters that draw nothing although they are neither control nor format characters.
constexpr std::array<std::pair<char32_t, char32_t>, 8> kIgnorable = {{
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x115F, 0x1160},   // Hangul fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian variation selectors
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xE0000, 0xE0FFF}, // tags and variation selectors supplement
}};

bool CannotBeSeen(char32_t c, const QString& groupSeparator) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        // Only the plain blank and the locale's own group separator look like what they are.
        return c != U' ' && groupSeparator != QString::fromUcs4(&c, 1);
    default:
        return std::any_of(kIgnorable.begin(), kIgnorable.end(), [c](const auto& range) {
            return c >= range.first && c <= range.second;
        });
    }
}

QString Shown(char32_t c, const QString& groupSeparator) {
    if (CannotBeSeen(c, groupSeparator)) {
        return QStringLiteral("<U+%1>").arg(
            QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
    }
    return QString::fromUcs4(&c, 1);
}

// The code point that starts at, or ends just before, the given position; a lone surrogate
// stands for itself.
char32_t CodePointAt(const QString& text, qsizetype at) {
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    }
    return c.unicode();
}

char32_t CodePointBefore(const QString& text, qsizetype end) {
    const QChar c = text.at(end - 1);
    if (c.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate()) {
        return QChar::surrogateToUcs4(text.at(end - 2), c);
    }
    return c.unicode();
}

qsizetype Units(char32_t c) {
    return QChar::requiresSurrogates(c) ? 2 : 1;
}

} // namespace

namespace {

// The entry with each code point as show gives it; one longer than kLongestShownEntry as shown
// keeps its first and last kShownEnd and says how many code points lie between.
template <typename Show> QString Shortened(const QString& entry, Show&& show) {
    QString shown;
    bool tooLong = false;
    for (qsizetype at = 0; at < entry.size() && !tooLong;) {
        const char32_t c = CodePointAt(entry, at);
        shown += show(c);
        at += Units(c);
        tooLong = shown.size() > kLongestShownEntry;
    }
    if (!tooLong) {
        return shown;
    }
    // Counted without being shown: a paste of a megabyte is shortened as fast as one line.
    qsizetype characters = entry.size();
    for (qsizetype at = 1; at < entry.size(); ++at) {
        if (entry.at(at).isLowSurrogate() && entry.at(at - 1).isHighSurrogate()) {
            --characters;
        }
    }
    shown.clear();
    qsizetype headEnd = 0;
    qsizetype kept = 0;
    while (shown.size() < kShownEnd) {
        const char32_t c = CodePointAt(entry, headEnd);
        shown += show(c);
        headEnd += Units(c);
        ++kept;
    }
    QString tail;
    for (qsizetype tailStart = entry.size(); tail.size() < kShownEnd;) {
        const char32_t c = CodePointBefore(entry, tailStart);
        tail.prepend(show(c));
        tailStart -= Units(c);
        ++kept;
    }
    shown += texts::CharactersLeftOut(characters - kept);
    shown += tail;
    return shown;
}

} // namespace

QString ShownEntry(const QString& entry, const QString& groupSeparator) {
    return Shortened(entry, [&groupSeparator](char32_t c) { return Shown(c, groupSeparator); });
}

QString ShortenedEntry(const QString& entry) {
    return Shortened(entry, [](char32_t c) { return QString::fromUcs4(&c, 1); });
}

QString InvalidFloatMessage(const std::string& entryUtf8, const QString& groupSeparator,
                            const QString& decimalSeparator) {
    // fromUtf8 would drop a byte order mark at the start, and the entry would look valid.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString entry = decoder(QByteArrayView(entryUtf8.data(), std::ssize(entryUtf8)));
    const QString shown = ShownEntry(entry, groupSeparator);
    // First-strong isolate and its pop: the entry takes its own direction without passing it on.
    QString message =
        texts::InvalidFloat(QStringLiteral("\u2068") + shown + QStringLiteral("\u2069"));
    for (const QChar other : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (!decimalSeparator.isEmpty() && decimalSeparator != QString(other) &&
            entry.contains(other)) {
            message += QLatin1Char('\n') + texts::UseDecimalSeparator(decimalSeparator);
            break;
        }
    }
    return message;
}

namespace {

// Only the user-interface thread reports, so a plain count will do.
int silencedReports = 0;
} // namespace

SilencedReports::SilencedReports() {
    ++silencedReports;
}

SilencedReports::~SilencedReports() {
    --silencedReports;
}

void ReportError(QWidget* parent, const QString& message) {
    if (silencedReports > 0) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, texts::ErrorTitle(), message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace phasorama
