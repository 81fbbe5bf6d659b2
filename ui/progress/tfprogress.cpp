// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tfprogress.h"

#include "ui_tfprogress.h"

#include "locale_format.h"
#include "progress_plot.h"
#include "texts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidgetItem>

#include <algorithm>

namespace {

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

TfProgress::TfProgress(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfProgress>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    connect(ui->btClose, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    ui->cobKind->addItem(tr("All circuits"));
    for (const phasorama::CircuitKind kind : phasorama::kAllKinds) {
        ui->cobKind->addItem(phasorama::texts::KindRowName(kind),
                             static_cast<int>(phasorama::IndexOf(kind)));
    }
    connect(ui->cobKind, &QComboBox::currentIndexChanged, this, [this] { Render(); });
    ui->Days->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

TfProgress::~TfProgress() = default;

void TfProgress::ShowProgress(std::vector<phasorama::ProgressDay> days) {
    days_ = std::move(days);
    Render();
}

void TfProgress::Render() {
    const int choice = ui->cobKind->currentIndex();
    // One kind, or every kind where the first item is chosen.
    const bool oneKind = choice > 0;
    const phasorama::CircuitKind kind =
        oneKind ? phasorama::kAllKinds.at(static_cast<std::size_t>(choice - 1))
                : phasorama::CircuitKind::PureResistor;
    const QLocale locale;
    const phasorama::NumberFormat format = phasorama::NumberFormatOf(locale);
    std::vector<phasorama::PlotPoint> points;
    int rows = 0;
    phasorama::Score total;
    ui->Days->setRowCount(0);
    ui->Days->setRowCount(static_cast<int>(days_.size()));
    // Newest first in the table, as a student looks for this week.
    for (auto day = days_.rbegin(); day != days_.rend(); ++day) {
        const phasorama::KindTally tally = oneKind ? day->kinds[kind] : day->total;
        if (tally.questions == 0) {
            continue;
        }
        const phasorama::Score score{tally.questions, tally.fullyRight};
        points.push_back({day->day, score.Percentage()});
        ui->Days->setItem(rows, 0, Cell(locale.toString(day->day, QLocale::ShortFormat),
                                        Qt::AlignLeft));
        ui->Days->setItem(rows, 1, Cell(oneKind ? QString() : QString::number(day->tests),
                                        Qt::AlignRight));
        ui->Days->setItem(rows, 2, Cell(QString::number(tally.questions), Qt::AlignRight));
        ui->Days->setItem(rows, 3, Cell(QString::number(tally.fullyRight), Qt::AlignRight));
        ui->Days->setItem(rows, 4, Cell(QString::fromStdString(score.PercentageText(format)),
                                        Qt::AlignRight));
        ++rows;
        total.questionCount += tally.questions;
        total.correctCount += tally.fullyRight;
    }
    ui->Days->setRowCount(rows);
    std::reverse(points.begin(), points.end());
    ui->plot->SetPoints(std::move(points));
    ui->laSummary->setText(
        rows == 0 ? tr("No test checked yet.")
                  : tr("%1 days, %2 questions, %3 fully right (%4)")
                        .arg(rows)
                        .arg(total.questionCount)
                        .arg(total.correctCount)
                        .arg(QString::fromStdString(total.PercentageText(format))));
}

phasorama::ProgressPlot& TfProgress::plot() const {
    return *ui->plot;
}

QTableWidget& TfProgress::table() const {
    return *ui->Days;
}

QComboBox& TfProgress::kindList() const {
    return *ui->cobKind;
}
