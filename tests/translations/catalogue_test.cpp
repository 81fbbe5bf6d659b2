// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every catalogue against the sources: lupdate is run the project's way over a copy of the
// committed catalogue, and every text it then finds untranslated is named, whether it is new in
// the sources or was left unfinished.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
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

// What a catalogue lacks against the sources, by the name of each message.
struct Gaps {
    std::vector<std::string> missing;    // in the sources, not in the catalogue
    std::vector<std::string> unfinished; // in both, without a finished translation
    std::vector<std::string> stale;      // in the catalogue, no longer in the sources
    std::string error;
};

// Brings the catalogue up to date with the sources as tools/update-translations.sh does; what
// went wrong, or nothing.
std::string UpdateFromSources(const QString& catalogue) {
    QProcess lupdate;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(PHASORAMA_LUPDATE));
    lupdate.setProcessEnvironment(environment);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral("bash"), {QStringLiteral(PHASORAMA_UPDATE_SCRIPT), catalogue});
    if (!lupdate.waitForFinished(50000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0) {
        return "lupdate failed: " + lupdate.readAll().toStdString();
    }
    return {};
}

// Runs lupdate the project's way over a copy of the catalogue in work, and holds the copy
// against the catalogue as it stands.
Gaps GapsOf(const QString& catalogue, const QTemporaryDir& work) {
    Gaps gaps;
    const QString updated = work.filePath(QFileInfo(catalogue).fileName());
    QFile::remove(updated);
    if (!QFile::copy(catalogue, updated)) {
        gaps.error = "cannot copy " + catalogue.toStdString();
        return gaps;
    }
    QFile::setPermissions(updated, QFile::ReadOwner | QFile::WriteOwner);
    gaps.error = UpdateFromSources(updated);
    if (!gaps.error.empty()) {
        return gaps;
    }
    const ReadCatalogue committed = Read(catalogue);
    const ReadCatalogue fromSources = Read(updated);
    gaps.error = (committed.error + fromSources.error).toStdString();
    if (fromSources.messages.empty()) {
        gaps.error += "lupdate found no text in the sources";
    }
    for (const auto& [key, message] : fromSources.messages) {
        if (!message.finished) {
            (committed.messages.contains(key) ? gaps.unfinished : gaps.missing)
                .push_back(Name(key));
        }
    }
    for (const auto& [key, message] : committed.messages) {
        if (!fromSources.messages.contains(key)) {
            gaps.stale.push_back(Name(key));
        }
    }
    return gaps;
}

// Every catalogue the build found, ui/translations/phasorama_<language>.ts.
std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const QString& language :
         QStringLiteral(PHASORAMA_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

QString CatalogueOf(const std::string& language) {
    return QStringLiteral(PHASORAMA_TRANSLATIONS_DIR "/phasorama_%1.ts")
        .arg(QString::fromStdString(language));
}

class EveryCatalogue : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        file = "ui/translations/phasorama_" + GetParam() + ".ts";
        gaps = GapsOf(CatalogueOf(GetParam()), work);
        ASSERT_EQ(gaps.error, "");
    }

    QTemporaryDir work;
    std::string file;
    Gaps gaps;
};

TEST_P(EveryCatalogue, TranslatesEveryTextOfTheSources) {
    for (const std::string& name : gaps.missing) {
        ADD_FAILURE() << "not in " << file << ": " << name
                      << " (run tools/update-translations.sh and translate it)";
    }
    for (const std::string& name : gaps.unfinished) {
        ADD_FAILURE() << "unfinished in " << file << ": " << name;
    }
}

TEST_P(EveryCatalogue, KeepsNoTextTheSourcesNoLongerHave) {
    // A stale entry is harmless to the program but misleads whoever translates next.
    for (const std::string& name : gaps.stale) {
        ADD_FAILURE() << "no longer in the sources: " << name << " in " << file
                      << " (tools/update-translations.sh drops it)";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryCatalogue, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

TEST(Catalogues, TheBuildFindsTheGermanOne) {
    const std::vector<std::string> languages = Languages();
    EXPECT_NE(std::find(languages.begin(), languages.end(), "de"), languages.end());
}

// A language begun as the project's steps begin one, with a single text translated: each of
// the others is named, and the one translated is not.
TEST(NewCatalogue, NamesEveryTextNotYetTranslated) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString french = work.filePath(QStringLiteral("phasorama_fr.ts"));
    // tools/update-translations.sh makes the catalogue it is given where there is none.
    ASSERT_EQ(UpdateFromSources(french), "");
    QFile file(french);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString unfinished = QStringLiteral("<translation type=\"unfinished\"></translation>");
    const qsizetype first = text.indexOf(unfinished);
    ASSERT_GE(first, 0);
    text.replace(first, unfinished.size(), QStringLiteral("<translation>Bonjour</translation>"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    const ReadCatalogue made = Read(french);
    ASSERT_EQ(made.error, QString());
    std::string translated;
    for (const auto& [key, message] : made.messages) {
        if (message.finished) {
            translated = Name(key);
        }
    }
    ASSERT_FALSE(translated.empty());

    QTemporaryDir copy;
    const Gaps gaps = GapsOf(french, copy);
    ASSERT_EQ(gaps.error, "");
    EXPECT_TRUE(gaps.missing.empty());
    EXPECT_TRUE(gaps.stale.empty());
    EXPECT_EQ(gaps.unfinished.size() + 1, made.messages.size());
    EXPECT_EQ(std::find(gaps.unfinished.begin(), gaps.unfinished.end(), translated),
              gaps.unfinished.end());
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

TEST(GermanWording, EveryTranslationUsesTheSchoolsWordsAndGermanQuotes) {
    const ReadCatalogue committed = Read(CatalogueOf("de"));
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
