// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tfstatistics.h"

#include "ui_tfstatistics.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

using phasorama::Quantity;

namespace {

// Fills one row that must already exist in the table. Setting an item replaces and deletes the one
// before it, so the same row can be written again at each update.
void SetRow(QTableWidget& table, int row, const QString& name, int first, int second) {
    const auto cell = [&table, row](int column, const QString& text, Qt::Alignment alignment) {
        auto item = std::make_unique<QTableWidgetItem>(text);
        // Enabled alone means that a cell is drawn normally but can be neither edited nor
        // selected.
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table.setItem(row, column, item.release()); // the table owns its items
    };
    cell(0, name, Qt::AlignLeft);
    cell(1, QString::number(first), Qt::AlignRight);
    cell(2, QString::number(second), Qt::AlignRight);
}

} // namespace

TfStatistics::TfStatistics(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfStatistics>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The names take the room; the counts keep to their width, beside them.
    for (QTableWidget* const table : {ui->Kinds, ui->Quantities}) {
        // Rows follow the font: a font height of 16 gives rows of 24 pixels.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    }
}

TfStatistics::~TfStatistics() = default;

void TfStatistics::ShowStatistics(const phasorama::TestStatistics& statistics,
                                  const StatisticsNames& names) {
    QTableWidget& kinds = *ui->Kinds;
    // One row more than there are kinds, for the total. With seven kinds the loop fills rows 0 to
    // 6 and leaves row at 7, where the total goes.
    kinds.setRowCount(static_cast<int>(phasorama::kKindCount) + 1);
    int row = 0;
    for (const phasorama::CircuitKind kind : phasorama::kAllKinds) {
        const phasorama::KindTally tally = statistics.OfKind(kind);
        SetRow(kinds, row++, names.kinds[kind], tally.questions, tally.fullyRight);
    }
    const phasorama::KindTally total = statistics.Total();
    SetRow(kinds, row, tr("All circuits"), total.questions, total.fullyRight);

    // Only the quantities a question has asked: the others would be rows of zeros.
    QTableWidget& quantities = *ui->Quantities;
    // Emptied at each call because the set of asked quantities can change between calls, for
    // example when a new test begins.
    quantities.setRowCount(0);
    for (const Quantity q : phasorama::kAllQuantities) {
        const phasorama::Tally tally = statistics.OfQuantity(q);
        if (tally.asked == 0) {
            continue;
        }
        // The count before the insertion is the index of the new last row, so rows stay in
        // Quantity order without gaps for those skipped.
        row = quantities.rowCount();
        quantities.insertRow(row);
        SetRow(quantities, row, names.quantities[q], tally.asked, tally.wrong);
    }
    // Depends on there being a question at all, not on the phase tally; before the first question
    // the table stays empty.
    if (!statistics.Questions().empty()) {
        const phasorama::Tally phase = statistics.OfPhase();
        row = quantities.rowCount();
        quantities.insertRow(row);
        SetRow(quantities, row, tr("Phase relation"), phase.asked, phase.wrong);
    }
    // Every kind in sight at once; the quantities scroll when the window is small.
    kinds.setFixedHeight(kinds.horizontalHeader()->height() + kinds.verticalHeader()->length() +
                         2 * kinds.frameWidth());
}

void TfStatistics::ShowCode(const QString& line) {
    ui->laCode->setText(line);
}

void TfStatistics::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}
