// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the test since Test > New says about where to practise: per circuit kind the questions
// and the fully right answers, per quantity how often it was asked and how often wrong. A
// window beside the main one that follows the test and never takes the focus from its boxes.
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
    // Why the exercise's kind was drawn, under weak-spot practice; an empty line hides it.
    void ShowDrawReason(const QString& line);
    QString drawReason() const;

protected:
    // A wide, low window holds the two tables side by side.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::TfStatistics> ui;
};
