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

// How the rows are named: as the Circuits menu names the kinds, as the main window's labels
// and hints name the quantities.
struct StatisticsNames {
    phasorama::PerKind<QString> kinds;
    phasorama::PerQuantity<QString> quantities;
};

class TfStatistics : public QWidget {
    Q_OBJECT

public:
    explicit TfStatistics(QWidget* parent = nullptr);
    ~TfStatistics() override;

    void ShowStatistics(const phasorama::TestStatistics& statistics, const StatisticsNames& names);
    // The line naming the test's code, so that it can be written on the board.
    void ShowCode(const QString& line);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A wide, low window holds the two tables side by side.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::TfStatistics> ui;
};
