// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The German catalogue against the sources: lupdate is run the project's way over a copy of
// the committed catalogue, and every text it then finds untranslated is named, whether it is
// new in the sources or was left unfinished.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A default Message counts as unfinished, so an entry without a translation element is reported
// instead of passing.
struct Message {
    bool finished = false;
    QString translation;
};

// Context and source text, which is what tells two messages apart here (no catalogue of ours
// uses disambiguating comments).
using MessageKey = std::pair<QString, QString>;
using Catalogue = std::map<MessageKey, Message>;

// An empty error means the file was read to its end. After a parse error, messages still holds the
// entries read before it, so the error has to be looked at first.
struct ReadCatalogue {
    Catalogue messages;
    QString error;
};

// Walks the XML token by token. The context name is kept across the messages that follow it, while
// source and translation are gathered afresh for each message.
ReadCatalogue Read(const QString& path) {
    ReadCatalogue read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("cannot open ") + path;
        return read;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                // Stored at the end tag, when source and translation have both been read. A second
                // message with the same context and source replaces the first.
                read.messages[{context, source}] = message;
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Without this reset, a message lacking a source or a translation would take over
            // those of the message before it.
            source.clear();
            message = {};
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes have to be read first: readElementText() moves the reader on to the
            // closing tag. It also raises an error on child elements, so a translation with plural
            // forms ends in read.error.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            // Text alone is not enough: a translation marked type="unfinished" or type="vanished"
            // may well hold some, and still counts as not finished.
            message.finished = type.isEmpty() && !message.translation.isEmpty();
        }
    }
    // atEnd() is also true after a parse error, so malformed XML leaves the loop like a complete
    // file and is told apart here.
    if (xml.hasError()) {
        read.error = path + QStringLiteral(": ") + xml.errorString();
    }
    return read;
}

std::string Name(const MessageKey& key) {
    return (key.first + QStringLiteral(" \"") + key.second + QLatin1Char('"')).toStdString();
}

class GermanCatalogue : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so each one compares against its own freshly updated
    // copy. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        updated = work.filePath(QStringLiteral("phasorama_de.ts"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PHASORAMA_GERMAN_CATALOGUE), updated));
        // QFile::copy() carries the permissions over, so a read-only source tree would give a copy
        // the script cannot write.
        QFile::setPermissions(updated, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        // setProcessEnvironment() replaces the whole environment. Starting from the system's keeps
        // PATH and the rest that bash needs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(PHASORAMA_LUPDATE));
        lupdate.setProcessEnvironment(environment);
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral("bash"), {QStringLiteral(PHASORAMA_UPDATE_SCRIPT), updated});
        // Waits at most 60 seconds, and is also false when bash could not be started. The exit
        // status comes before the exit code, which means nothing after a crash.
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    }

    // Removes its folder when the fixture is destroyed, so the path in updated is good for one
    // test only.
    QTemporaryDir work;
    QString updated;
};

TEST_F(GermanCatalogue, TranslatesEveryTextOfTheSources) {
    const ReadCatalogue committed = Read(QStringLiteral(PHASORAMA_GERMAN_CATALOGUE));
    ASSERT_TRUE(committed.error.isEmpty()) << committed.error.toStdString();
    const ReadCatalogue fromSources = Read(updated);
    ASSERT_TRUE(fromSources.error.isEmpty()) << fromSources.error.toStdString();
    // An empty catalogue would pass the loop below without checking anything.
    ASSERT_FALSE(fromSources.messages.empty());

    std::vector<std::string> missing;
    std::vector<std::string> unfinished;
    // The committed catalogue decides the list: a text it lacks is missing, one it holds with
    // type="unfinished" is unfinished. Both lists are gathered first, so one run names them all.
    for (const auto& [key, message] : fromSources.messages) {
        if (message.finished) {
            continue;
        }
        (committed.messages.contains(key) ? unfinished : missing).push_back(Name(key));
    }
    for (const std::string& name : missing) {
        ADD_FAILURE() << "not in ui/translations/phasorama_de.ts: " << name
                      << " (run tools/update-translations.sh and translate it)";
    }
    for (const std::string& name : unfinished) {
        ADD_FAILURE() << "unfinished in ui/translations/phasorama_de.ts: " << name;
    }
}

// The opposite direction to the test above. A reworded source text fails both: its old wording is
// stale here, its new one is missing there.
TEST_F(GermanCatalogue, KeepsNoTextTheSourcesNoLongerHave) {
    // A stale entry is harmless to the program but misleads whoever translates next.
    const ReadCatalogue committed = Read(QStringLiteral(PHASORAMA_GERMAN_CATALOGUE));
    const ReadCatalogue fromSources = Read(updated);
    for (const auto& [key, message] : committed.messages) {
        EXPECT_TRUE(fromSources.messages.contains(key))
            << "no longer in the sources: " << Name(key)
            << " (tools/update-translations.sh drops it)";
    }
}

// Words a German physics teacher reads as wrong or foreign in a school's AC exercises, with the
// ones used instead; and German quotation marks instead of typewriter quotes.
struct Wording {
    // Looked for as a case-sensitive part of the translation, so a compound that begins with
    // "Fragen" is caught too. The right wording appears only in the failure message.
    const char* wrong;
    const char* right;
};
constexpr Wording kGermanWording[] = {
    {"Dezimalen", "Nachkommastellen"},
    {"Gesamtimpedanz", "Scheinwiderstand"},
    {"Fragen", "Aufgaben"},
    {"\"", "„…“"},
    {"'%", "„%1“"},
};

// Needs no fixture, as it reads the committed file alone and does not run the script. Unfinished
// translations are checked as well.
TEST(GermanWording, EveryTranslationUsesTheSchoolsWordsAndGermanQuotes) {
    const ReadCatalogue committed = Read(QStringLiteral(PHASORAMA_GERMAN_CATALOGUE));
    ASSERT_TRUE(committed.error.isEmpty()) << committed.error.toStdString();
    for (const auto& [key, message] : committed.messages) {
        for (const Wording& word : kGermanWording) {
            EXPECT_FALSE(message.translation.contains(QString::fromUtf8(word.wrong)))
                << Name(key) << " is translated \"" << message.translation.toStdString()
                << "\": " << word.right << ", not " << word.wrong;
        }
    }
}

} // namespace
