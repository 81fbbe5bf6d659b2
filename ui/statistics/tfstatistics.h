// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the test since Test > New says about where to practise: per circuit kind the questions
// and the fully right answers, per quantity how often it was asked and how often wrong. A
// window beside the main one that follows the test; it takes the focus from the main window's
// boxes only when opened by key, and is read by Tab and the arrow keys, cell by cell.
#pragma once

#include "phasorama/engine.h"
#include "phasorama/statistics.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TfStatistics;
}

class TfStatistics : public QWidget {
    Q_OBJECT

public:
    explicit TfStatistics(QWidget* parent = nullptr);
    ~TfStatistics() override;

    // The rows are named as the Circuits menu names the kinds, and as the main window's captions
    // and hints name the quantities.
    void ShowStatistics(const phasorama::TestStatistics& statistics);
    // The line naming the test's code, so that it can be written on the board.
    void ShowCode(const QString& line);
    // Brings the window forward with the first table focused, for a student at the keyboard.
    void TakeFocus();
    // Why the exercise's kind was drawn, under weak-spot practice; an empty line hides it.
    void ShowDrawReason(const QString& line);
    QString drawReason() const;

protected:
    // A window wide enough holds the two tables side by side, a narrower one stacks them.
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TfStatistics> ui;
    int sideBySideWidth_ = 0;
};
