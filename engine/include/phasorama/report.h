// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a report of a test and a worksheet hold, as rows of text in the user's number format;
// the window lays them out on paper or in a spreadsheet file.
#pragma once

#include "phasorama/exercise_code.h"
#include "phasorama/mistakes.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"
#include "phasorama/session.h"
#include "phasorama/working.h"

#include <cstdint>
#include <string>
#include <vector>

namespace phasorama {

// What became of one box of a checked question.
enum class BoxVerdict : std::uint8_t {
    Given,
    Right,
    Wrong,
    // Wrong only because it follows rightly from an earlier wrong box.
    CarriedForward,
};

struct ReportBox {
    Quantity quantity = Quantity::Z;
    BoxVerdict verdict = BoxVerdict::Given;
    // The stated value for a given box, else the entry as the student left it.
    std::string entry;
    // The right value as the window writes it: the stated one, the correction, or for a box
    // carried forward its value from right inputs.
    std::string rightValue;
    // The typical mistake a wrong entry matches; null for none.
    const Mistake* mistake = nullptr;
};

struct ReportQuestion {
    int number = 0;
    CircuitKind kind = CircuitKind::PureResistor;
    // The given boxes first, then the asked ones, each group in Quantity order.
    std::vector<ReportBox> boxes;
    PhaseRelation chosen = PhaseRelation::InPhase;
    PhaseRelation rightPhase = PhaseRelation::InPhase;
    bool phaseRight = true;
    bool allRight = true;
    // How the question is worked, with the student's slip marked.
    Working working;
};

// Every question the session has checked so far, numbered from 1.
std::vector<ReportQuestion> ReportQuestions(const TestSession& session, const NumberFormat& format);

// One exercise of a worksheet: what is stated with its value, what is asked with the value of
// the key, and the phase relation.
struct SheetValue {
    Quantity quantity = Quantity::Z;
    std::string value;
};

struct SheetExercise {
    int number = 0;
    CircuitKind kind = CircuitKind::PureResistor;
    std::vector<SheetValue> givens;
    std::vector<SheetValue> asked;
    PhaseRelation phase = PhaseRelation::InPhase;
    // How the key's values are found, each with its formula and the numbers put in.
    Working working;
};

// The first count exercises of the code's test, as a student of that code gets them; the key
// holds the values View results shows.
std::vector<SheetExercise> WorksheetExercises(const ExerciseCode& code, int count,
                                              const NumberFormat& format);

} // namespace phasorama
