// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked examples of the electronics help, in every language it comes in, solved again by
// the engine: every result that the help states must be the text the program itself shows for
// the same exercise under that language's decimal separator, so the help and the program cannot
// drift apart.
//
// An example in help1.txt is a block of lines, ended by an empty line:
//
//   Worked example (<kind name> circuit)
//     Given:  VS = 200 V, f = 50 Hz, R = 100 Ω
//     <caption> = <formula> = ... = <value> <unit>
//     Phase list: <item of the phase list>
//
// Captions are those beside the program's boxes ("f", "XL", "θ", ...); the supply may also be
// given as a sine, "VS = 150·sin(314t) V". help1_de.txt has the same form in German words,
// with the decimal comma: "Rechenbeispiel (<Name der Schaltung>)", "Gegeben:", "Phasenliste:".

#include "data_files.h"
#include "phasorama/engine.h"
#include "phasorama/formulas.h"
#include "window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace phasorama {
namespace {

using testing::DataPath;
using testing::ReadBytes;

constexpr std::string_view kSineStart = "\u00B7sin(";

// The words and the decimal separator of one language's electronics help.
struct HelpLanguage {
    const char* name;
    const char* file;
    std::string_view headerStart;
    std::string_view headerEnd;
    std::string_view givenStart;
    std::string_view phaseStart;
    char decimalSeparator;
    // The kind as the example heading names it, and the phase list's items as the window of
    // that language shows them.
    PerKind<std::string_view> kindNames;
    std::array<std::string_view, 3> phaseItems;
    // A line on what the check makes of an entry: "With Y typed as 0.0139: Z = 71.95 Ω is
    // wrong".
    std::string_view withStart;
    std::string_view typedAs;
    std::string_view isRight;
    std::string_view isWrong;
};

const HelpLanguage kEnglish = {
    "English",
    "help1.txt",
    "Worked example (",
    " circuit)",
    "Given:",
    "Phase list:",
    '.',
    [] {
        PerKind<std::string_view> names;
        for (const KindInfo& row : kKinds) {
            names[row.kind] = row.name;
        }
        return names;
    }(),
    testing::kPhaseItems,
    "With ",
    " typed as ",
    " is right",
    " is wrong",
};

const HelpLanguage kGerman = {
    "German",
    "help1_de.txt",
    "Rechenbeispiel (",
    ")",
    "Gegeben:",
    "Phasenliste:",
    ',',
    // A kind added to the table needs its German heading here.
    {{"reiner Widerstand", "reine Spule", "reiner Kondensator", "RL-Reihenschaltung",
      "RC-Reihenschaltung", "RLC-Reihenschaltung", "RLC-Parallelschaltung"}},
    {"in Phase", "eilt vor", "eilt nach"},
    "Mit ",
    " eingegeben als ",
    " ist richtig",
    " ist falsch",
};

const std::array<const HelpLanguage*, 2> kLanguages = {&kEnglish, &kGerman};

void PrintTo(const HelpLanguage* language, std::ostream* out) {
    *out << language->name;
}

// A language's electronics help is read with that language's words: one without its row above
// would have its worked examples checked by no test.
TEST(HelpLanguages, EveryLanguageOfACatalogueHasItsWordsHere) {
    const std::string_view languages = PHASORAMA_LANGUAGES;
    std::size_t begin = 0;
    while (begin < languages.size()) {
        const std::size_t end = std::min(languages.find(',', begin), languages.size());
        const std::string file =
            "help1_" + std::string(languages.substr(begin, end - begin)) + ".txt";
        EXPECT_TRUE(std::any_of(kLanguages.begin(), kLanguages.end(),
                                [&file](const HelpLanguage* l) { return l->file == file; }))
            << "tests/data/worked_examples_test.cpp has no HelpLanguage for " << file
            << ": its headings, phase list and decimal separator";
        begin = end + 1;
    }
}

struct Statement {
    Quantity quantity = Quantity::VS;
    std::string value;
    std::string unit;
    // The formula in symbols, "6.28 · f · L", where the line writes one.
    std::string formula;
    // The numbers written in the formula, between the caption and the result.
    std::vector<std::string> formulaNumbers;
    int line = 0;
};

struct Example {
    CircuitKind kind = CircuitKind::PureResistor;
    int line = 0;
    std::vector<Statement> given;
    std::vector<Statement> results;
    // ω of a supply given as a sine, as written.
    std::optional<std::string> omega;
    std::optional<std::string> phaseItem;
};

struct HelpExamples {
    std::vector<Example> examples;
    std::vector<std::string> errors;
};

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string_view> Split(std::string_view s, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = s.find(separator); at != std::string_view::npos;
         at = s.find(separator, start)) {
        parts.push_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(s.substr(start));
    return parts;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the unsigned decimal number at the start of s ("6.28", "100"), or 0. A
// separator not followed by a digit ends the number: "50, f" is 50 and a list's comma.
std::size_t NumberLength(std::string_view s, char separator) {
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n])) {
        ++n;
    }
    if (n > 0 && n + 1 < s.size() && s[n] == separator && IsDigit(s[n + 1])) {
        n += 2;
        while (n < s.size() && IsDigit(s[n])) {
            ++n;
        }
    }
    return n;
}

std::vector<std::string> NumbersIn(std::string_view s, char separator) {
    std::vector<std::string> numbers;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = NumberLength(s.substr(i), separator);
        if (n > 0) {
            numbers.emplace_back(s.substr(i, n));
            i += n;
        } else {
            ++i;
        }
    }
    return numbers;
}

double ToDouble(std::string_view written, char separator) {
    std::string text(written);
    std::replace(text.begin(), text.end(), separator, '.');
    double x = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << written;
    return x;
}

std::optional<Quantity> QuantityByCaption(std::string_view caption) {
    for (const Quantity q : kAllQuantities) {
        if (testing::kQuantityCaptions[q] == caption) {
            return q;
        }
    }
    return std::nullopt;
}

std::optional<CircuitKind> KindByName(const HelpLanguage& language, std::string_view name) {
    for (const CircuitKind kind : kAllKinds) {
        if (language.kindNames[kind] == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// The unit in the box's hint, "Resistance (Ω)" giving "Ω".
std::string UnitOf(Quantity q) {
    const std::string_view hint = testing::kQuantityHints[q];
    const std::size_t open = hint.rfind('(');
    return std::string(hint.substr(open + 1, hint.size() - open - 2));
}

class Reader {
public:
    explicit Reader(const HelpLanguage& language) : language_(language) {}

    HelpExamples Read(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        Example* current = nullptr;
        while (std::getline(lines, line)) {
            ++number;
            const std::string_view trimmed = Trim(line);
            if (trimmed.empty()) {
                current = nullptr;
            } else if (trimmed.starts_with(language_.headerStart)) {
                current = Header(trimmed, number);
            } else if (current != nullptr) {
                Body(*current, trimmed, number);
            }
        }
        return std::move(out_);
    }

private:
    const HelpLanguage& language_;
    HelpExamples out_;

    void Error(int line, const std::string& message) {
        out_.errors.push_back(std::string(language_.file) + " line " + std::to_string(line) + ": " +
                              message);
    }

    Example* Header(std::string_view text, int line) {
        const std::string_view start = language_.headerStart;
        const std::string_view end = language_.headerEnd;
        if (!text.ends_with(end) || text.size() < start.size() + end.size()) {
            Error(line, "an example heading ends in \"" + std::string(end) + "\"");
            return nullptr;
        }
        const std::string_view name =
            text.substr(start.size(), text.size() - start.size() - end.size());
        const std::optional<CircuitKind> kind = KindByName(language_, name);
        if (!kind) {
            Error(line, "no circuit kind is called \"" + std::string(name) + "\"");
            return nullptr;
        }
        Example& example = out_.examples.emplace_back();
        example.kind = *kind;
        example.line = line;
        return &example;
    }

    void Body(Example& example, std::string_view text, int line) {
        const std::string_view givenStart = language_.givenStart;
        const std::string_view phaseStart = language_.phaseStart;
        if (text.starts_with(givenStart)) {
            for (const std::string_view item : Split(text.substr(givenStart.size()), ", ")) {
                Given(example, Trim(item), line);
            }
        } else if (text.starts_with(phaseStart)) {
            example.phaseItem = std::string(Trim(text.substr(phaseStart.size())));
        } else {
            Result(example, text, line);
        }
    }

    std::optional<Quantity> Caption(std::string_view caption, int line) {
        const std::optional<Quantity> q = QuantityByCaption(Trim(caption));
        if (!q) {
            Error(line, "\"" + std::string(caption) + "\" is not the caption of a box");
        }
        return q;
    }

    // "-1.2807°", "0.5 A": the signed number and what follows it.
    bool Value(std::string_view text, Statement& statement, int line) {
        const bool negative = text.starts_with('-');
        const std::size_t n =
            NumberLength(text.substr(negative ? 1 : 0), language_.decimalSeparator);
        if (n == 0) {
            Error(line, "\"" + std::string(text) + "\" does not start with a number");
            return false;
        }
        const std::size_t end = n + (negative ? 1 : 0);
        statement.value = std::string(text.substr(0, end));
        statement.unit = std::string(Trim(text.substr(end)));
        return true;
    }

    void Given(Example& example, std::string_view item, int line) {
        const std::vector<std::string_view> parts = Split(item, " = ");
        if (parts.size() != 2) {
            Error(line, "a given value reads \"caption = value unit\": " + std::string(item));
            return;
        }
        const std::optional<Quantity> q = Caption(parts[0], line);
        if (!q) {
            return;
        }
        Statement given;
        given.quantity = *q;
        given.line = line;
        std::string_view value = parts[1];
        const std::size_t n = NumberLength(value, language_.decimalSeparator);
        if (*q == Quantity::VS && n > 0 && value.substr(n).starts_with(kSineStart)) {
            // "150·sin(314t) V": the amplitude, then ω.
            const std::string_view rest = value.substr(n + kSineStart.size());
            const std::size_t w = NumberLength(rest, language_.decimalSeparator);
            if (w == 0 || !rest.substr(w).starts_with("t)")) {
                Error(line, "a sine supply reads \"amplitude·sin(ωt)\"");
                return;
            }
            example.omega = std::string(rest.substr(0, w));
            given.value = std::string(value.substr(0, n));
            given.unit = std::string(Trim(rest.substr(w + 2)));
        } else if (!Value(value, given, line)) {
            return;
        }
        example.given.push_back(given);
    }

    void Result(Example& example, std::string_view text, int line) {
        const std::vector<std::string_view> parts = Split(text, " = ");
        if (parts.size() < 2) {
            Error(line, "a result reads \"caption = formula = value unit\": " + std::string(text));
            return;
        }
        const std::optional<Quantity> q = Caption(parts.front(), line);
        if (!q) {
            return;
        }
        Statement result;
        result.quantity = *q;
        result.line = line;
        if (!Value(Trim(parts.back()), result, line)) {
            return;
        }
        if (parts.size() > 2) {
            result.formula = std::string(Trim(parts[1]));
        }
        for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
            for (std::string& number : NumbersIn(parts[i], language_.decimalSeparator)) {
                result.formulaNumbers.push_back(std::move(number));
            }
        }
        example.results.push_back(result);
    }
};

const HelpExamples& Examples(const HelpLanguage& language) {
    static std::map<const HelpLanguage*, HelpExamples> parsed;
    const auto known = parsed.find(&language);
    if (known != parsed.end()) {
        return known->second;
    }
    std::string text;
    HelpExamples read = ReadBytes(DataPath(language.file), text)
                            ? Reader(language).Read(text)
                            : HelpExamples{{}, {std::string(language.file) + " cannot be read"}};
    return parsed.emplace(&language, std::move(read)).first->second;
}

const Example* ExampleOf(const HelpLanguage& language, CircuitKind kind) {
    const auto& examples = Examples(language).examples;
    const auto found = std::find_if(examples.begin(), examples.end(),
                                    [kind](const Example& e) { return e.kind == kind; });
    return found == examples.end() ? nullptr : &*found;
}

// The working values as generation leaves them before solving: the given values, the supply's
// RMS voltage, and whichever of f and T follows from the other.
PerQuantity<double> Inputs(const Example& example, char separator) {
    using Q = Quantity;
    PerQuantity<double> v{};
    for (const Statement& given : example.given) {
        const double x = ToDouble(given.value, separator);
        v[given.quantity] = x;
        if (given.quantity == Q::VS && example.omega) {
            v[Q::V] = kRmsFactor * x;
            v[Q::F] = ToDouble(*example.omega, separator) / kTwoPi;
            v[Q::T] = 1.0 / v[Q::F];
        } else if (given.quantity == Q::VS) {
            v[Q::V] = x;
        } else if (given.quantity == Q::F) {
            v[Q::T] = 1.0 / x;
        } else if (given.quantity == Q::T) {
            v[Q::F] = 1.0 / x;
        }
    }
    return v;
}

// The example as the program holds an exercise: what it gives, and the engine's solution.
Exercise ExerciseOf(const Example& example, char separator) {
    Exercise exercise;
    exercise.kind = example.kind;
    exercise.values = Inputs(example, separator);
    for (const Statement& given : example.given) {
        exercise.given[given.quantity] = true;
    }
    exercise.supply = example.omega                  ? SupplyVariant::Sine
                      : exercise.given[Quantity::VS] ? SupplyVariant::RmsVoltage
                                                     : SupplyVariant::Current;
    SolveKind(exercise.kind, exercise.values, exercise.phase);
    CompleteSolution(exercise.values, exercise.kind);
    exercise.solution = exercise.values;
    return exercise;
}

// How the window of that language writes numbers.
NumberFormat FormatOf(const HelpLanguage& language) {
    return language.decimalSeparator == ',' ? NumberFormat{",", "."} : NumberFormat{".", ","};
}

// A number as the help of that language writes it: "6.28" or "6,28".
std::string Written(std::string_view number, char separator) {
    std::string text(number);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

class HelpOfLanguage : public ::testing::TestWithParam<const HelpLanguage*> {};

TEST_P(HelpOfLanguage, HasExactlyOneReadableExamplePerKind) {
    const HelpLanguage& language = *GetParam();
    const HelpExamples& parsed = Examples(language);
    for (const std::string& error : parsed.errors) {
        ADD_FAILURE() << error;
    }
    for (const CircuitKind kind : kAllKinds) {
        EXPECT_FALSE(language.kindNames[kind].empty())
            << "tests/data/worked_examples_test.cpp has no " << language.name << " heading for the "
            << KindName(kind) << " example";
        const auto count = std::count_if(parsed.examples.begin(), parsed.examples.end(),
                                         [kind](const Example& e) { return e.kind == kind; });
        EXPECT_EQ(count, 1) << language.file << " needs exactly one worked example of the "
                            << KindName(kind) << " circuit";
    }
}

// The help's lines on what the check accepts, each held to the check: the example of the
// kind at hand worked as the help states it, one box typed as the line says, and the entry of
// another box right or wrong as the line says.
TEST_P(HelpOfLanguage, SaysWhatTheCheckAcceptsAsTheCheckDoes) {
    const HelpLanguage& language = *GetParam();
    std::string text;
    ASSERT_TRUE(ReadBytes(DataPath(language.file), text)) << language.file;
    const NumberFormat format = FormatOf(language);
    const auto captionOf = [](std::string_view caption) -> std::optional<Quantity> {
        for (const Quantity q : kAllQuantities) {
            if (testing::kQuantityCaptions[q] == caption) {
                return q;
            }
        }
        return std::nullopt;
    };
    const Example* example = nullptr;
    int right = 0;
    int wrong = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string_view l = Trim(line);
        if (l.starts_with(language.headerStart)) {
            for (const Example& e : Examples(language).examples) {
                if (e.line == number) {
                    example = &e;
                }
            }
        }
        if (!l.starts_with(language.withStart) || l.find(language.typedAs) == std::string::npos) {
            continue;
        }
        ASSERT_NE(example, nullptr) << language.file << " line " << number;
        // "With Y typed as 0.0139: Z = 71.95 Ω is wrong"
        const std::string_view rest = l.substr(language.withStart.size());
        const std::size_t as = rest.find(language.typedAs);
        const std::size_t colon = rest.find(": ");
        const std::size_t equals = rest.find(" = ");
        ASSERT_TRUE(as != std::string::npos && colon != std::string::npos &&
                    equals != std::string::npos)
            << language.file << " line " << number;
        const std::optional<Quantity> typed = captionOf(rest.substr(0, as));
        const std::string typedValue(
            rest.substr(as + language.typedAs.size(), colon - as - language.typedAs.size()));
        const std::optional<Quantity> checked =
            captionOf(rest.substr(colon + 2, equals - colon - 2));
        const std::string_view after = rest.substr(equals + 3);
        const std::string checkedValue(after.substr(0, after.find(' ')));
        const bool saysRight = after.ends_with(language.isRight);
        ASSERT_TRUE(typed && checked && (saysRight || after.ends_with(language.isWrong)))
            << language.file << " line " << number;

        const Exercise exercise = ExerciseOf(*example, language.decimalSeparator);
        Entries entries;
        for (const Statement& result : example->results) {
            entries[result.quantity] = result.value;
        }
        entries[*typed] = typedValue;
        entries[*checked] = checkedValue;
        const CheckOutcome outcome = CheckAnswers(exercise, entries, exercise.phase, format);
        EXPECT_EQ(!outcome.corrections[*checked] && !outcome.carried[*checked], saysRight)
            << language.file << " line " << number << ": " << l;
        (saysRight ? right : wrong) += 1;
    }
    // Each language shows a rounding that counts and a difference that does not.
    EXPECT_GT(right, 0) << language.file;
    EXPECT_GT(wrong, 0) << language.file;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HelpOfLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const HelpLanguage*>& p) {
                             return std::string(p.param->name);
                         });

using LanguageAndKind = std::tuple<const HelpLanguage*, CircuitKind>;

class WorkedExample : public ::testing::TestWithParam<LanguageAndKind> {
protected:
    const HelpLanguage* language = nullptr;
    const Example* example = nullptr;
    std::string file;
    void SetUp() override {
        language = std::get<0>(GetParam());
        file = language->file;
        example = ExampleOf(*language, std::get<1>(GetParam()));
        ASSERT_NE(example, nullptr)
            << file << " has no example of the " << KindName(std::get<1>(GetParam())) << " circuit";
    }
};

TEST_P(WorkedExample, StatesWhatTheProgramShows) {
    const Exercise exercise = ExerciseOf(*example, language->decimalSeparator);
    const PerQuantity<double>& values = exercise.solution;
    const PhaseRelation phase = exercise.phase;

    const NumberFormat format = FormatOf(*language);
    // An exercise the program would never set teaches nothing about it.
    EXPECT_TRUE(WithinRanges(values)) << file << ", example at line " << example->line;
    for (const Statement& result : example->results) {
        EXPECT_EQ(result.value, FormatResult(values[result.quantity], format))
            << file << " line " << result.line << ", "
            << testing::kQuantityCaptions[result.quantity];
    }
    ASSERT_TRUE(example->phaseItem.has_value()) << file << ", example at line " << example->line;
    EXPECT_EQ(*example->phaseItem, language->phaseItems.at(static_cast<std::size_t>(phase)))
        << file << ", example at line " << example->line;
}

TEST_P(WorkedExample, WritesTheProgramsFormulaOfEachBox) {
    const char separator = language->decimalSeparator;
    const Exercise exercise = ExerciseOf(*example, separator);
    FormulaInputs inputs{exercise.solution, 0.0};
    if (example->omega) {
        inputs.omega = ToDouble(*example->omega, separator);
    }
    for (const Statement& result : example->results) {
        const Formula* formula = FormulaFor(exercise, result.quantity);
        ASSERT_NE(formula, nullptr) << file << " line " << result.line;
        if (!result.formula.empty()) {
            // The table writes its constants with a point; the help writes them as its
            // language writes numbers.
            EXPECT_EQ(std::string(testing::kQuantityCaptions[result.quantity]) + " = " +
                          result.formula,
                      Written(formula->text, separator))
                << file << " line " << result.line;
        }
        EXPECT_EQ(result.value, FormatResult(formula->evaluate(inputs), FormatOf(*language)))
            << file << " line " << result.line << ", by " << formula->text;
    }
}

TEST_P(WorkedExample, AnswersEveryBoxOfItsCircuitInItsUnit) {
    PerQuantity<int> mentions{};
    for (const Statement& given : example->given) {
        ++mentions[given.quantity];
        EXPECT_NE(std::find(kGivableQuantities.begin(), kGivableQuantities.end(), given.quantity),
                  kGivableQuantities.end())
            << file << " line " << given.line << ": " << testing::kQuantityCaptions[given.quantity]
            << " is never given";
    }
    for (const Statement& result : example->results) {
        ++mentions[result.quantity];
    }
    for (const Quantity q : kAllQuantities) {
        const int expected = KindHasQuantity(example->kind, q) ? 1 : 0;
        EXPECT_EQ(mentions[q], expected) << testing::kQuantityCaptions[q] << " in the example of "
                                         << file << " at line " << example->line;
    }
    for (const auto* statements : {&example->given, &example->results}) {
        for (const Statement& s : *statements) {
            EXPECT_EQ(s.unit, UnitOf(s.quantity)) << file << " line " << s.line;
        }
    }
}

TEST_P(WorkedExample, PutsOnlyItsOwnNumbersIntoFormulas) {
    // A number in a formula is a given value, a result of the same example, or one of the
    // program's constants: 6.28 for 2π, 0.707 for 1/√2, 1 as in 1 / R, and the 10 of 10⁻⁶.
    const char separator = language->decimalSeparator;
    std::set<std::string> known = {"1", Written("6.28", separator), Written("0.707", separator),
                                   "10"};
    for (const auto* statements : {&example->given, &example->results}) {
        for (const Statement& s : *statements) {
            known.insert(s.value);
        }
    }
    if (example->omega) {
        known.insert(*example->omega);
    }
    for (const Statement& result : example->results) {
        for (const std::string& number : result.formulaNumbers) {
            EXPECT_TRUE(known.contains(number))
                << file << " line " << result.line << ": " << number << " is not a value "
                << "of the example";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndKind, WorkedExample,
                         ::testing::Combine(::testing::ValuesIn(kLanguages),
                                            ::testing::ValuesIn(kAllKinds)),
                         [](const ::testing::TestParamInfo<LanguageAndKind>& p) {
                             return std::string(std::get<0>(p.param)->name) + "_" +
                                    std::string(KindPictureName(std::get<1>(p.param)));
                         });

TEST(HelpNumbers, ReadTheLanguagesDecimalSeparatorOnly) {
    EXPECT_EQ(NumbersIn("31.4 · 1.5 = 47.1", '.'),
              (std::vector<std::string>{"31.4", "1.5", "47.1"}));
    // Under the comma a point ends the number, and a comma before a blank is a list's.
    EXPECT_EQ(NumbersIn("31,4 · 1.5, 2", ','), (std::vector<std::string>{"31,4", "1", "5", "2"}));
    EXPECT_DOUBLE_EQ(ToDouble("0,707", ','), 0.707);
}

} // namespace
} // namespace phasorama
