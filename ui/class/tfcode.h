// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks for the code of a test, so that a whole class gets the same exercises. A code that is
// none is refused in the error box, and the dialog stays open for another try.
#pragma once

#include "phasorama/exercise_code.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TfCode;
}

class TfCode : public QDialog {
    Q_OBJECT

public:
    explicit TfCode(QWidget* parent = nullptr);
    ~TfCode() override;

    // The code read when the dialog was accepted.
    const std::optional<phasorama::ExerciseCode>& code() const { return code_; }

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::TfCode> ui;
    std::optional<phasorama::ExerciseCode> code_;
};
