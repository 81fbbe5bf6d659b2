// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/exercise_code.h"
#include "phasorama/report.h"
#include "phasorama/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;
using K = CircuitKind;

// Exercises the round trip between a code's text and the seed and circuit kinds behind it, then
// the exercises that follow from a code. Codes made by ShortCode or NumberCode are written with
// CodeText and read again with ReadCode, which gives either a code or a problem. The golden table
// then pins the first draws of a TestSession for three codes, and ExpectGolden repeats that
// comparison under several locales. The worksheet test starts from one of the same codes, so its
// expected values must agree with that golden row.
KindSet Kinds(std::initializer_list<CircuitKind> kinds) {
    KindSet set{};
    for (const CircuitKind kind : kinds) {
        set[kind] = true;
    }
    return set;
}

// A code of the first version, as its text decodes whatever kinds the program has by then.
ExerciseCode Version1(std::uint32_t seed, const KindSet& kinds, bool plainNumber = false) {
    return {seed, kinds, plainNumber, CodeVersion::V1};
}

// The kinds of the first version.
KindSet Version1Kinds() {
    return Kinds({K::PureResistor, K::PureInductor, K::PureCapacitor, K::ResistorInductor,
                  K::ResistorCapacitor, K::SeriesRLC, K::ParallelRLC});
}

TEST(ExerciseCodeTest, EveryShortCodeReadsBackAsItsSeedAndKinds) {
    const std::vector<KindSet> kindSets = {kAllKindsEnabled, Kinds({K::PureResistor}),
                                           Kinds({K::ParallelRLC}),
                                           Kinds({K::ResistorInductor, K::SeriesRLC})};
    // Both ends of the seed range are tried; kShortCodeSeeds itself is already one too many for a
    // short code.
    for (const std::uint32_t seed : {0U, 1U, 4711U, 99999U, kShortCodeSeeds - 1}) {
        for (const KindSet& kinds : kindSets) {
            const ExerciseCode code = ShortCode(seed, kinds);
            const std::string text = CodeText(code);
            ASSERT_EQ(text.size(), 6U) << text;
            const CodeReading reading = ReadCode(text);
            ASSERT_TRUE(reading.code) << text;
            EXPECT_EQ(*reading.code, code) << text;
            // Typed codes may carry outer spaces and a hyphen in the middle, so the text is cut
            // into two groups of three and must still give an equal code.
            EXPECT_EQ(ReadCode(" " + text.substr(0, 3) + "-" + text.substr(3) + " ").code, code);
        }
    }
}

TEST(ExerciseCodeTest, AllSeedsAndKindSetsGiveDistinctCodes) {
    // Every one of the 2^25 payloads cannot be tried here; a stripe across seeds and all 127
    // kind sets shows that neither part of the payload overwrites the other.
    std::set<std::string> seen;
    // The step of 4099 is 4096 + 3, so successive seeds differ in low and high bits alike, and an
    // overlap with the kind bits at either end would show up as a repeated text.
    for (std::uint32_t seed = 0; seed < kShortCodeSeeds; seed += 4099) {
        for (unsigned bits = 1; bits < 128; ++bits) {
            KindSet kinds{};
            for (std::size_t i = 0; i < kKindCount; ++i) {
                // Bit i switches the i-th kind of kAllKinds, so 5 (binary 101) enables the first
                // and the third. The loop starts at 1 because ShortCode throws for an empty set.
                kinds[kAllKinds.at(i)] = ((bits >> i) & 1U) != 0;
            }
            const std::string text = CodeText(ShortCode(seed, kinds));
            EXPECT_TRUE(seen.insert(text).second) << text;
            // At least one character must be no digit, or a short code could be mistaken for a
            // plain number, which ReadCode takes as a seed with all kinds enabled.
            EXPECT_NE(text.find_first_not_of("0123456789"), std::string::npos) << text;
            EXPECT_EQ(text.find_first_of("01IO"), std::string::npos) << text;
        }
    }
}

TEST(ExerciseCodeTest, PlainNumbersAreThatNumbersTestWithEveryKind) {
    struct Case {
        const char* text;
        std::uint32_t seed;
    };
    for (const Case& c : {Case{"4711", 4711U}, Case{"0", 0U}, Case{" 007 ", 7U},
                          Case{"4294967295", 4294967295U}, Case{"234567", 234567U}}) {
        const CodeReading reading = ReadCode(c.text);
        ASSERT_TRUE(reading.code) << c.text;
        EXPECT_EQ(reading.code->seed, c.seed) << c.text;
        EXPECT_EQ(reading.code->kinds, Version1Kinds()) << c.text;
        EXPECT_TRUE(reading.code->plainNumber);
        EXPECT_EQ(ReadCode(CodeText(*reading.code)).code, reading.code) << c.text;
    }
    EXPECT_EQ(CodeText(NumberCode(4711)), "4711");
}

TEST(ExerciseCodeTest, RefusesWhatIsNoCode) {
    const std::string valid = CodeText(ShortCode(4711, Kinds({K::SeriesRLC, K::PureCapacitor})));
    std::string changed = valid;
    changed[2] = changed[2] == 'A' ? 'B' : 'A';
    std::string swapped = valid;
    std::swap(swapped[1], swapped[2]);
    ASSERT_NE(swapped, valid);
    // Five characters of zero value (all kinds off) with their check letter.
    const std::string noKinds = "22222A";
    struct Case {
        std::string text;
        CodeProblem problem;
    };
    const std::vector<Case> cases = {
        {"", CodeProblem::Empty},
        {" - ", CodeProblem::Sign},
        {"ABCDE", CodeProblem::WrongLength},
        {valid + "A", CodeProblem::WrongLength},
        {"4711X", CodeProblem::WrongLength},
        {"ABCD0E", CodeProblem::UnknownCharacter},
        {"ABCDOE", CodeProblem::UnknownCharacter},
        {"AB\xC3\x84"
         "CD",
         CodeProblem::UnknownCharacter},
        {"ABCDE!", CodeProblem::UnknownCharacter},
        {changed, CodeProblem::CheckFails},
        {noKinds, CodeProblem::NoKinds},
        {"4294967296", CodeProblem::NumberTooLarge},
        {"99999999999999999999999", CodeProblem::NumberTooLarge},
    };
    for (const Case& c : cases) {
        const CodeReading reading = ReadCode(c.text);
        EXPECT_FALSE(reading.code) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
    EXPECT_FALSE(ReadCode(swapped).code) << swapped;
}

TEST(ExerciseCodeTest, CatchesEverySingleChangedCharacterOfManyCodes) {
    constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    int missed = 0;
    int tried = 0;
    // Each code gives 6 positions times 31 other characters, so 186 typos.
    for (std::uint32_t seed = 1; seed < kShortCodeSeeds; seed += 7919) {
        const std::string text = CodeText(ShortCode(seed, kAllKindsEnabled));
        for (std::size_t at = 0; at < text.size(); ++at) {
            for (const char c : kAlphabet) {
                if (c == text[at]) {
                    continue;
                }
                std::string typo = text;
                typo[at] = c;
                ++tried;
                missed += ReadCode(typo).code ? 1 : 0;
            }
        }
    }
    // Only a change by exactly 23 places of the alphabet slips through the check.
    EXPECT_LT(missed * 20, tried) << missed << " of " << tried;
}

TEST(ExerciseCodeTest, ShortCodeNeedsAKind) {
    EXPECT_THROW(ShortCode(1, KindSet{}), std::invalid_argument);
}

// The first exercises of codes handed out on worksheets: their kind, what they state and the
// impedance. Written down once and never to be changed: a printed code must give its test in
// every later version, so a change of generator, distribution or order of draws that shows here
// belongs in a new code version, not in these rows.
struct GoldenExercise {
    CircuitKind kind;
    // Listed in the order of kGivableQuantities, because the comparison of vectors depends on
    // order.
    std::vector<std::pair<Quantity, double>> givens;
    double impedance;
    PhaseRelation phase;
};

struct GoldenTest {
    ExerciseCode code;
    std::string text;
    std::vector<GoldenExercise> exercises;
};

std::vector<GoldenTest> GoldenTests() {
    using P = PhaseRelation;
    return {
        {Version1(4711, Version1Kinds(), true),
         "4711",
         {{K::PureInductor, {{Q::VS, 110}, {Q::F, 100}, {Q::L, 0.5}}, 314, P::Lags},
          {K::PureInductor, {{Q::VS, 240}, {Q::F, 90}, {Q::L, 0.7}}, 395.64, P::Lags},
          {K::PureResistor, {{Q::VS, 140}, {Q::I, 0.6}}, 164.9667, P::InPhase}}},
        {Version1(12345, Version1Kinds()),
         "3J99ZH",
         {{K::PureInductor, {{Q::VS, 170}, {Q::I, 0.85}}, 141.4, P::Lags},
          {K::PureResistor, {{Q::VS, 140}, {Q::I, 0.6}}, 164.9667, P::InPhase},
          {K::PureCapacitor, {{Q::VS, 150}, {Q::T, 0.0125}, {Q::I, 0.3}}, 500, P::Leads}}},
        {Version1(200000, Kinds({K::ResistorInductor, K::SeriesRLC, K::ParallelRLC})),
         "SFA5AM",
         {{K::ResistorInductor, {{Q::VS, 150}, {Q::R, 602}, {Q::L, 0.4}}, 652.3078, P::Lags},
          {K::SeriesRLC,
           {{Q::VS, 150}, {Q::F, 80}, {Q::L, 0.2}, {Q::C, 423}, {Q::I, 0.5}},
           300,
           P::Lags},
          {K::ParallelRLC,
           {{Q::VS, 100}, {Q::F, 60}, {Q::R, 299}, {Q::L, 0.1}, {Q::C, 15}},
           47.2739,
           P::Lags}}},
        {Version1(1, Kinds({K::PureCapacitor})),
         "22266P",
         {{K::PureCapacitor, {{Q::F, 90}, {Q::C, 152}, {Q::I, 2.7}}, 11.64, P::Leads},
          {K::PureCapacitor, {{Q::T, 0.0167}, {Q::C, 465}, {Q::I, 2.9}}, 5.7074, P::Leads}}},
        {Version1((1U << 18) - 1, Kinds({K::PureInductor, K::PureCapacitor, K::ResistorInductor,
                                         K::ResistorCapacitor, K::SeriesRLC, K::ParallelRLC})),
         "ZZZZYA",
         {{K::ResistorCapacitor,
           {{Q::VS, 230}, {Q::F, 70}, {Q::R, 715}, {Q::C, 444}},
           715.0184,
           P::Leads},
          {K::ResistorInductor,
           {{Q::VS, 220}, {Q::F, 70}, {Q::R, 888}, {Q::L, 0.4}},
           905.2423,
           P::Lags}}},
        {Version1(4294967295U, Version1Kinds(), true),
         "4294967295",
         {{K::PureCapacitor, {{Q::VS, 100}, {Q::T, 0.0125}, {Q::I, 2.7}}, 37.037, P::Leads},
          {K::ParallelRLC,
           {{Q::VS, 100}, {Q::F, 50}, {Q::R, 707}, {Q::L, 0.5}, {Q::C, 70}},
           63.7978,
           P::Leads}}},
    };
}

void ExpectGolden(const char* localeName) {
    SCOPED_TRACE(localeName);
    for (const GoldenTest& golden : GoldenTests()) {
        SCOPED_TRACE(golden.text);
        EXPECT_EQ(CodeText(golden.code), golden.text);
        ASSERT_EQ(ReadCode(golden.text).code, golden.code);
        // One session serves the whole row, since each exercise depends on the draws before it.
        TestSession session(golden.code);
        for (const GoldenExercise& expected : golden.exercises) {
            const Exercise& exercise = session.DrawExercise(NumberFormat{",", "."});
            EXPECT_EQ(exercise.kind, expected.kind);
            std::vector<std::pair<Quantity, double>> givens;
            for (const Quantity q : kGivableQuantities) {
                if (exercise.given[q]) {
                    // Rounding to the displayed precision lets the computed values be compared
                    // with == against the literals.
                    givens.emplace_back(q, RoundResult(exercise.solution[q]));
                }
            }
            EXPECT_EQ(givens, expected.givens);
            EXPECT_EQ(RoundResult(exercise.solution[Q::Z]), expected.impedance);
            EXPECT_EQ(exercise.phase, expected.phase);
        }
    }
}

TEST(ExerciseCodeTest, CodesGiveTheSameExercisesUnderEveryLocale) {
    // The C library's and the C++ library's locales must not reach the draws or the values;
    // only the locales this machine has can be switched to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"C", "C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8",
                             "ar_EG.UTF-8", "tr_TR.UTF-8"}) {
        // A null result means the locale is not installed. This test must come before
        // std::locale(name), which throws for an unknown name.
        if (std::setlocale(LC_ALL, name) == nullptr) {
            continue;
        }
        std::locale::global(std::locale(name));
        ExpectGolden(name);
    }
    std::setlocale(LC_ALL, before.c_str());
    std::locale::global(std::locale::classic());
}

TEST(ExerciseCodeTest, AWorksheetHoldsTheExercisesOfTheCodesTest) {
    const ExerciseCode code = Version1(12345, Version1Kinds());
    const NumberFormat comma{",", "."};
    const std::vector<SheetExercise> sheet = WorksheetExercises(code, 3, comma);
    ASSERT_EQ(sheet.size(), 3U);
    EXPECT_EQ(sheet[2].kind, K::PureCapacitor);
    EXPECT_EQ(sheet[2].number, 3);
    ASSERT_EQ(sheet[2].givens.size(), 3U);
    EXPECT_EQ(sheet[2].givens[1].quantity, Q::T);
    EXPECT_EQ(sheet[2].givens[1].value, "0,0125");
    EXPECT_EQ(sheet[0].givens[0].value, "170\u00B7sin(314t)");
    EXPECT_EQ(sheet[2].phase, PhaseRelation::Leads);
    // Asked: everything of the kind that is not stated, with the key's value.
    for (const SheetExercise& item : sheet) {
        for (const SheetValue& asked : item.asked) {
            EXPECT_TRUE(KindHasQuantity(item.kind, asked.quantity));
            for (const SheetValue& given : item.givens) {
                EXPECT_NE(given.quantity, asked.quantity);
            }
        }
    }
    const auto z = std::find_if(sheet[0].asked.begin(), sheet[0].asked.end(),
                                [](const SheetValue& v) { return v.quantity == Q::Z; });
    ASSERT_NE(z, sheet[0].asked.end());
    EXPECT_EQ(z->value, "141,4");
}

// What people type: other scripts' digits, fullwidth forms, blanks and hyphens between the
// characters, lower case, as they come from a phone, an input method or a copied worksheet.
TEST(ExerciseCodeTest, ReadsACodeAsAPersonTypesIt) {
    const ExerciseCode short12345 = Version1(12345, Version1Kinds());
    struct Case {
        std::string text;
        ExerciseCode code;
    };
    const std::vector<Case> cases = {
        {"3j9-9zh", short12345},
        {"\u00A03J 99ZH\u3000", short12345},
        // Fullwidth letters and digits, six characters though eighteen bytes.
        {"\uFF13\uFF2A\uFF19\uFF19\uFF3A\uFF28", short12345},
        {"\uFF13\uFF4A\uFF19\uFF19\uFF5A\uFF48", short12345},
        // Arabic-Indic, Eastern Arabic-Indic, Devanagari and fullwidth digits.
        {"\u0664\u0667\u0661\u0661", NumberCode(4711)},
        {"\u06F4\u06F7\u06F1\u06F1", NumberCode(4711)},
        {"\u096A\u096D\u0967\u0967", NumberCode(4711)},
        {"\uFF14\uFF17\uFF11\uFF11", NumberCode(4711)},
        // Six Arabic-Indic digits are a number, not a code of the wrong length.
        {"\u0662\u0663\u0664\u0665\u0666\u0667", NumberCode(234567)},
        {"47-11", NumberCode(4711)},
    };
    for (const Case& c : cases) {
        const CodeReading reading = ReadCode(c.text);
        ASSERT_TRUE(reading.code) << c.text << " problem " << static_cast<int>(reading.problem);
        EXPECT_EQ(*reading.code, c.code) << c.text;
    }
}

TEST(ExerciseCodeTest, RefusesASignAndNamesTheCharacterThatIsNoPartOfACode) {
    struct Case {
        std::string text;
        CodeProblem problem;
        std::string refused;
    };
    const std::vector<Case> cases = {
        {"-1", CodeProblem::Sign, ""},
        {"-4711", CodeProblem::Sign, ""},
        {" 4711- ", CodeProblem::Sign, ""},
        {"+4711", CodeProblem::Sign, ""},
        {"\u22124711", CodeProblem::Sign, ""}, // the minus sign
        {"\u20134711", CodeProblem::Sign, ""}, // an en dash
        {"\uFF0D4711", CodeProblem::Sign, ""}, // a fullwidth hyphen
        {"-3J99ZH", CodeProblem::Sign, ""},
        {"3J99ZH-", CodeProblem::Sign, ""},
        {"AB\u00C4CDE", CodeProblem::UnknownCharacter, "\u00C4"},
        {"3J\u039999ZH", CodeProblem::UnknownCharacter, "\u0399"}, // a Greek capital iota
        {"3J99ZH!", CodeProblem::UnknownCharacter, "!"},
        {"3J0OZH", CodeProblem::UnknownCharacter, "0"},
        {"\xFF\xFE", CodeProblem::UnknownCharacter, "\uFFFD"},
        {"3J\xC3", CodeProblem::UnknownCharacter, "\uFFFD"},
        // Length in characters: five fullwidth letters are five, not fifteen.
        {"\uFF21\uFF22\uFF23\uFF24\uFF25", CodeProblem::WrongLength, ""},
    };
    for (const Case& c : cases) {
        const CodeReading reading = ReadCode(c.text);
        EXPECT_FALSE(reading.code) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
        EXPECT_EQ(reading.refused, c.refused) << c.text;
    }
}

TEST(ExerciseCodeTest, AMessageQuotesAtMostTheFirstCharactersTyped) {
    EXPECT_EQ(QuotedForMessage("3J99ZH"), "3J99ZH");
    EXPECT_EQ(QuotedForMessage(std::string(40, 'K')), std::string(40, 'K'));
    EXPECT_EQ(QuotedForMessage(std::string(100000, 'K')), std::string(40, 'K') + "\u2026");
    // Characters, not bytes: forty fullwidth letters are kept whole.
    const std::string letter = "\uFF2B";
    std::string wide;
    for (int i = 0; i < 41; ++i) {
        wide += letter;
    }
    EXPECT_EQ(QuotedForMessage(wide), wide.substr(0, 40 * letter.size()) + "\u2026");
}

// A code is read by its own version's list of kinds, whatever the kind table holds by then,
// and new codes are written in a version that carries every kind of the table.
TEST(ExerciseCodeTest, EachVersionKeepsItsKindsAndTheNewestCarriesEveryKind) {
    const std::vector<CircuitKind> version1(CodeKinds(CodeVersion::V1).begin(),
                                            CodeKinds(CodeVersion::V1).end());
    EXPECT_EQ(version1, (std::vector<CircuitKind>{
                            K::PureResistor, K::PureInductor, K::PureCapacitor, K::ResistorInductor,
                            K::ResistorCapacitor, K::SeriesRLC, K::ParallelRLC}));
    EXPECT_EQ(CodeLength(CodeVersion::V1), 6U);
    EXPECT_EQ(NumberCode(4711).version, CodeVersion::V1);
    const std::span<const CircuitKind> newest = CodeKinds(kNewestCodeVersion);
    for (const CircuitKind kind : kAllKinds) {
        EXPECT_NE(std::find(newest.begin(), newest.end(), kind), newest.end())
            << KindName(kind) << " is carried by no code: engine/src/exercise_code.cpp needs a "
            << "new version whose kinds follow those of the last one";
        EXPECT_EQ(ShortCode(7, Kinds({kind})).kinds, Kinds({kind})) << KindName(kind);
    }
}

// The messages, the command line's help, the code window's hint and the program help say that a
// code has six characters: a newer version with more of them makes those sentences untrue.
TEST(ExerciseCodeTest, TheTextsThatCountACodesCharactersFitTheNewestVersion) {
    EXPECT_EQ(CodeLength(kNewestCodeVersion), 6U)
        << "codes of the newest version have " << CodeLength(kNewestCodeVersion)
        << " characters: say so in ui/class/class_texts.cpp, ui/app/command_line.cpp, "
        << "ui/class/tfcode.ui, data/help2.txt and data/help2_de.txt";
}

} // namespace
} // namespace phasorama
