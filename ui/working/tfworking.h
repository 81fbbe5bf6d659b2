// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working of the exercise on screen, step by step, as plain text the student can select
// and copy; a screen reader gets it in words.
#pragma once

#include "phasorama/engine.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfWorking;
}

class QPlainTextEdit;

class TfWorking : public QWidget {
    Q_OBJECT

public:
    explicit TfWorking(QWidget* parent = nullptr);
    ~TfWorking() override;

    void ShowWorking(const QString& heading, const phasorama::Working& working,
                     const phasorama::NumberFormat& format);
    // Before the solution is shown, the working would give the answers away.
    void ShowNotYet();

    // The text as the eye reads it, and as a screen reader is given it.
    QString text() const;
    QString spokenText() const;
    QPlainTextEdit& textBox() const;

private:
    std::unique_ptr<Ui::TfWorking> ui;
};
