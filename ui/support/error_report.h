// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one report of a failure that escapes a handler: an error box, and the
// program goes on in whatever state the handler reached.
#pragma once

#include "phasorama/numbers.h"
#include "support/error_texts.h"

#include <QLocale>
#include <QString>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

class QWidget;

namespace phasorama {

// A failure of the windows themselves, such as a picture or help file that cannot be read.
class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An entry that is not a number, with the box that holds it: its caption and what it asks for.
class InvalidEntryInBox : public std::runtime_error {
public:
    InvalidEntryInBox(QString caption, QString quantity, const InvalidFloat& entry)
        : std::runtime_error(entry.what()), caption_(std::move(caption)),
          quantity_(std::move(quantity)), entry_(entry) {}
    const QString& caption() const noexcept { return caption_; }
    const QString& quantity() const noexcept { return quantity_; }
    const InvalidFloat& entry() const noexcept { return entry_; }

private:
    QString caption_;
    QString quantity_;
    InvalidFloat entry_;
};

// An entry as messages and reports show it: each character that cannot be seen by its code
// point (<U+200B>; the locale's group separator stays as it is), and an entry longer than 100
// characters as shown by its first and last 40 with the number of characters left out between.
QString ShownEntry(const QString& entry, const QString& groupSeparator);

// The entry as it was typed, but one longer than 100 characters shortened as ShownEntry does.
QString ShortenedEntry(const QString& entry);

// The message for an entry that is not a number, with the entry as the student can read it:
// characters that cannot be seen stand as codes such as <U+200B> (a space that is the locale's
// group separator stays as it is), the entry is isolated from the message's direction so that
// no character in it can turn the message around, and a very long entry is shortened in the
// middle so that the box still fits on the screen.
// The entry comes as the UTF-8 that the engine was given, a leading byte order mark included.
// Where the entry holds the other of point and comma, a second sentence names the decimal
// separator to use.
QString InvalidFloatMessage(const std::string& entry, const QString& groupSeparator,
                            const QString& decimalSeparator = {});

// Shows the message as plain text in a modal error box and waits until it is closed. The text
// may carry what the student typed or what a file held, so it is never read as markup.
void ReportError(QWidget* parent, const QString& message);

// While one lives, ReportError shows nothing. The start holds one while it builds the main
// window after it has said that the data is missing: the first diagram can then only fail
// for that reason, and the student is not told twice.
class SilencedReports {
public:
    SilencedReports();
    ~SilencedReports();
    SilencedReports(const SilencedReports&) = delete;
    SilencedReports& operator=(const SilencedReports&) = delete;
};

// Runs one handler's body; whatever it throws ends up in the error box instead of unwinding
// into Qt's event loop, where an exception is undefined behaviour.
template <typename Body> void RunReported(QWidget* parent, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const InvalidEntryInBox& error) {
        const QLocale locale;
        ReportError(parent, texts::InTheBox(error.caption(), error.quantity(),
                                            InvalidFloatMessage(error.entry().text(),
                                                                locale.groupSeparator(),
                                                                locale.decimalPoint())));
    } catch (const InvalidFloat& error) {
        // what() is a C string and ends at a NUL the student pasted; text() holds it all.
        const QLocale locale;
        ReportError(parent, InvalidFloatMessage(error.text(), locale.groupSeparator(),
                                                locale.decimalPoint()));
    } catch (const std::exception& error) {
        ReportError(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(parent, texts::UnknownError());
    }
}

} // namespace phasorama
