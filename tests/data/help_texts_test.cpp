// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help texts in every language: valid UTF-8 that fits the help window's 80 columns, and the
// program help names the commands and messages as the window of its language shows them.

#include "data_files.h"
#include "phasorama/engine.h"
#include "window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {
namespace {

using testing::DataPath;
using testing::ReadBytes;

// The help box shows about 80 columns of its monospace font before it wraps.
constexpr std::size_t kMaxColumns = 80;

// The number of code points on each line, or nothing when the bytes are not valid UTF-8
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::optional<std::vector<std::size_t>> LineLengths(const std::string& bytes) {
    std::vector<std::size_t> lengths(1, 0);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1Fu;
            min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0Fu;
            min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07u;
            min = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + extra >= bytes.size() && extra > 0) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        i += extra + 1;
        if (cp == U'\n') {
            lengths.push_back(0);
        } else if (cp != U'\r') {
            ++lengths.back();
        }
    }
    return lengths;
}

// English and every language that has a catalogue, each with its two help files.
std::vector<std::string> HelpFiles() {
    std::vector<std::string> files = {"help1.txt", "help2.txt"};
    const std::string_view languages = PHASORAMA_LANGUAGES;
    std::size_t begin = 0;
    while (begin < languages.size()) {
        const std::size_t end = std::min(languages.find(',', begin), languages.size());
        const std::string language(languages.substr(begin, end - begin));
        files.push_back("help1_" + language + ".txt");
        files.push_back("help2_" + language + ".txt");
        begin = end + 1;
    }
    return files;
}

TEST(HelpFiles, EveryLanguageOfACatalogueHasBoth) {
    const std::vector<std::string> files = HelpFiles();
    // German at least, so that a lost list of languages cannot pass for English alone.
    EXPECT_NE(std::find(files.begin(), files.end(), "help2_de.txt"), files.end());
    for (const std::string& file : files) {
        std::string bytes;
        EXPECT_TRUE(ReadBytes(DataPath(file), bytes))
            << file << " is missing: a language with a catalogue needs its two help files";
    }
}

class HelpText : public ::testing::TestWithParam<std::string> {
protected:
    std::string bytes;
    void SetUp() override {
        ASSERT_TRUE(ReadBytes(DataPath(GetParam()), bytes)) << GetParam() << " cannot be read";
    }
};

TEST_P(HelpText, IsUtf8ThatFitsTheHelpWindow) {
    ASSERT_FALSE(bytes.empty());
    const auto lengths = LineLengths(bytes);
    ASSERT_TRUE(lengths.has_value()) << GetParam() << " is not valid UTF-8";
    for (std::size_t line = 0; line < lengths->size(); ++line) {
        EXPECT_LE((*lengths)[line], kMaxColumns) << GetParam() << " line " << line + 1;
    }
    // A tab's width depends on the text box; the columns of the tables would drift.
    EXPECT_EQ(bytes.find('\t'), std::string::npos) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryFile, HelpText, ::testing::ValuesIn(HelpFiles()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                             const std::string name(p.param);
                             return name.substr(0, name.find('.'));
                         });

TEST(Utf8Lines, CountsCharactersAndRejectsBrokenSequences) {
    // "θ = 90°" is 7 characters in 9 bytes; the second line is empty.
    const auto lengths = LineLengths("\xCE\xB8 = 90\xC2\xB0\n\nab\r\n");
    ASSERT_TRUE(lengths.has_value());
    EXPECT_EQ(*lengths, (std::vector<std::size_t>{7, 0, 2, 0}));

    EXPECT_FALSE(LineLengths("\xCE").has_value());             // cut short
    EXPECT_FALSE(LineLengths("\xC0\xAF").has_value());         // overlong "/"
    EXPECT_FALSE(LineLengths("\xED\xA0\x80").has_value());     // a surrogate
    EXPECT_FALSE(LineLengths("caf\xE9").has_value());          // Latin-1, not UTF-8
    EXPECT_FALSE(LineLengths("\xF4\x90\x80\x80").has_value()); // beyond U+10FFFF
}

TEST(ProgramHelp, NamesCommandsAndMessagesAsTheWindowShowsThem) {
    std::string text;
    ASSERT_TRUE(ReadBytes(DataPath("help2.txt"), text));
    const auto quoted = [](std::string_view s) { return "\"" + std::string(s) + "\""; };
    std::vector<std::string> names = {
        "Test > New",
        "Test > Exit",
        "Test > New test with code...",
        "Test > Print worksheet...",
        "Test > Save report...",
        "Options > View results",
        "Help > Electronics help",
        "Help > Program help",
        "Help > About",
        quoted("Invalid settings"),
        quoted("No circuit type selected!"),
        quoted(testing::StepCaption(Step::Start)),
        quoted(testing::StepCaption(Step::Check)),
        quoted(testing::StepCaption(Step::Next)),
        quoted(testing::StepCaption(Step::View)),
        "Questions",
        "Correct",
        "Success",
        quoted("current/voltage"),
    };
    for (const CircuitKind kind : kAllKinds) {
        // An empty caption would be found anywhere.
        EXPECT_FALSE(testing::kKindMenuCaptions[kind].empty())
            << "tests/common/window_texts.h has no menu caption for the " << KindName(kind)
            << " circuit";
        names.emplace_back(testing::kKindMenuCaptions[kind]);
    }
    for (const std::string_view item : testing::kPhaseItems) {
        names.push_back(quoted(item));
    }
    for (const std::string& name : names) {
        EXPECT_NE(text.find(name), std::string::npos) << "help2.txt does not mention " << name;
    }
}

// Whether one line of the text holds both parts, as a row of the help's key table does.
bool OneLineHolds(const std::string& text, std::string_view first, std::string_view second) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line(text.data() + start, end - start);
        if (line.find(first) != std::string_view::npos &&
            line.find(second) != std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

struct KeyRow {
    std::string_view key;
    std::string_view command;
};

// The keys a whole exercise by keyboard takes, each with its command where it has one.
void ExpectKeys(const char* file, const std::vector<KeyRow>& keys,
                const std::vector<std::string_view>& plainKeys) {
    std::string text;
    ASSERT_TRUE(ReadBytes(DataPath(file), text));
    for (const auto& [key, command] : keys) {
        EXPECT_TRUE(OneLineHolds(text, key, command))
            << file << " has no line that gives " << key << " for " << command;
    }
    for (const std::string_view key : plainKeys) {
        EXPECT_NE(text.find(key), std::string::npos) << file << " does not mention " << key;
    }
}

TEST(ProgramHelp, GivesEveryKeyAsTheMenusShowIt) {
    std::vector<KeyRow> keys;
    keys.reserve(testing::kMenuKeys.size());
    for (const testing::MenuKey& row : testing::kMenuKeys) {
        keys.push_back({row.key, row.command});
    }
    std::vector<std::string_view> plain(testing::kMenuOpeningKeys.begin(),
                                        testing::kMenuOpeningKeys.end());
    plain.insert(plain.end(), {"Tab", "Return", "Enter", "Escape"});
    ExpectKeys("help2.txt", keys, plain);
}

TEST(ProgramHelp, GermanGivesEveryKeyAsTheGermanMenusShowIt) {
    // Qt's German names Ctrl "Strg" and Escape "Esc"; the menus open by the German letters.
    ExpectKeys("help2_de.txt",
               {{"Strg+N", "Test > Neu"},
                {"F2", "Test > Aufgabe vorlesen"},
                {"Strg+Q", "Test > Beenden"},
                {"Strg+R", "Optionen > Ergebnisse zeigen"},
                {"F1", "Hilfe > Programmhilfe"}},
               {"Alt+T", "Alt+S", "Alt+O", "Alt+H", "Tab", "Return", "Enter", "Esc"});
}

TEST(ProgramHelp, GermanNamesCommandsAndMessagesAsTheGermanWindowShowsThem) {
    std::string text;
    ASSERT_TRUE(ReadBytes(DataPath("help2_de.txt"), text));
    // The German window's words: its menus, the main button's captions, the phase list, the
    // score row and the one message box, as the German catalogue gives them.
    const std::vector<std::string> names = {
        "Test > Neu",
        "Test > Beenden",
        "Optionen > Ergebnisse zeigen",
        "Hilfe > Elektronik-Hilfe",
        "Hilfe > Programmhilfe",
        "Hilfe > \u00DCber",
        "„Ungültige Einstellungen“",
        "„Kein Schaltungstyp ausgewählt!“",
        "„Start“",
        "„Prüfen“",
        "„Weiter“",
        "„Lösung“",
        "Aufgaben, Richtig",
        "Richtig",
        "Erfolg",
        "„Strom/Spannung“",
        "R-Schaltungen",
        "L-Schaltungen",
        "C-Schaltungen",
        "RL-Schaltungen",
        "RC-Schaltungen",
        "Reihen-RLC",
        "Parallel-RLC",
        "„in Phase“",
        "„eilt vor“",
        "„eilt nach“",
        "„abc“ ist keine gültige Zahl.",
    };
    for (const std::string& name : names) {
        EXPECT_NE(text.find(name), std::string::npos) << "help2_de.txt does not mention " << name;
    }
}

// The German help in the window's words and with German quotation marks; where the help and
// the window disagree, a student looks for a word that is not there.
TEST(GermanHelp, UsesTheSchoolsWordsAndGermanQuotes) {
    struct Wording {
        std::string_view wrong;
        std::string_view right;
    };
    const Wording wording[] = {
        {"Dezimalen", "Nachkommastellen"},
        {"Gesamtimpedanz", "Scheinwiderstand"},
        {"Impedanz", "Scheinwiderstand"},
        {"Frage", "Aufgabe"},
        {"\"", "„…“"},
    };
    for (const char* file : {"help1_de.txt", "help2_de.txt"}) {
        std::string text;
        ASSERT_TRUE(ReadBytes(DataPath(file), text)) << file;
        for (const Wording& word : wording) {
            EXPECT_EQ(text.find(word.wrong), std::string::npos)
                << file << " says " << word.wrong << " where the window says " << word.right;
        }
    }
}

} // namespace
} // namespace phasorama
