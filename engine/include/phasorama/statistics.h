// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a test since Test > New shows the student about where to practise: per circuit kind the
// questions and fully right answers, per quantity how often it was asked and how often wrong.
#pragma once

#include "phasorama/checking.h"
#include "phasorama/model.h"

#include <vector>

namespace phasorama {

// One checked question as the statistics keep it.
struct CheckedQuestion {
    CircuitKind kind = CircuitKind::PureResistor;
    bool fullyRight = false;
    PerQuantity<bool> asked{};
    PerQuantity<bool> wrong{};
    // Wrong only because an earlier box was: counted apart from the wrong ones.
    PerQuantity<bool> carriedForward{};
    // The phase list is asked in every question.
    bool phaseWrong = false;
};

CheckedQuestion CheckedQuestionOf(const Exercise& exercise, const CheckOutcome& outcome);

struct Tally {
    int asked = 0;
    int wrong = 0;
    int carriedForward = 0;
    friend bool operator==(const Tally&, const Tally&) = default;
};

struct KindTally {
    int questions = 0;
    int fullyRight = 0;
    friend bool operator==(const KindTally&, const KindTally&) = default;
};

class TestStatistics {
public:
    void Record(const CheckedQuestion& question) { questions_.push_back(question); }
    void Record(const Exercise& exercise, const CheckOutcome& outcome) {
        Record(CheckedQuestionOf(exercise, outcome));
    }
    // A new test starts with nothing counted.
    void Clear() { questions_.clear(); }

    const std::vector<CheckedQuestion>& Questions() const { return questions_; }

    KindTally OfKind(CircuitKind kind) const;
    KindTally Total() const;
    Tally OfQuantity(Quantity q) const;
    Tally OfPhase() const;

private:
    std::vector<CheckedQuestion> questions_;
};

} // namespace phasorama
