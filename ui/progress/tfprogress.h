// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The student's progress over the weeks: the success per day, of every circuit or of one kind,
// as a plot and, for a screen reader, as a table beside it.
#pragma once

#include "progress/progress_store.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TfProgress;
}

class QComboBox;
class QTableView;

namespace phasorama {
class ProgressDaysModel;
}

namespace phasorama {
class ProgressPlot;
}

class TfProgress : public QWidget {
    Q_OBJECT

public:
    explicit TfProgress(QWidget* parent = nullptr);
    ~TfProgress() override;

    void ShowProgress(std::vector<phasorama::ProgressDay> days);

    phasorama::ProgressPlot& plot() const;
    // The numbers of the plot, newest day first.
    QTableView& table() const;
    QComboBox& kindList() const;

private:
    // The days of the kind chosen, or of every kind.
    void Render();

    std::unique_ptr<Ui::TfProgress> ui;
    std::vector<phasorama::ProgressDay> days_;
    // Owned by this window as its child.
    phasorama::ProgressDaysModel* model_ = nullptr;
};
