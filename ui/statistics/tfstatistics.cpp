// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tfstatistics.h"

#include "ui_tfstatistics.h"

#include "texts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidgetItem>

#include <algorithm>
#include <initializer_list>
#include <vector>

using phasorama::Quantity;

namespace {

// Sets a cell's text, making the item only the first time: a check changes a few counts, and
// a table whose items all come anew repaints and measures itself whole.
void SetCell(QTableWidget& table, int row, int column, const QString& text,
             Qt::Alignment alignment) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        auto made = std::make_unique<QTableWidgetItem>(text);
        made->setFlags(Qt::ItemIsEnabled);
        made->setTextAlignment(alignment | Qt::AlignVCenter);
        table.setItem(row, column, made.release()); // the table owns its items
        return;
    }
    if (item->text() != text) {
        item->setText(text);
    }
}

void SetRow(QTableWidget& table, int row, const QString& name, std::initializer_list<int> counts) {
    SetCell(table, row, 0, name, Qt::AlignLeft);
    int column = 1;
    for (const int count : counts) {
        SetCell(table, row, column++, QString::number(count), Qt::AlignRight);
    }
}

} // namespace

TfStatistics::TfStatistics(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfStatistics>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(ui->btClose, &QPushButton::clicked, this, &QWidget::close);
    // A low strip of a screen takes it wider than it is laid out for.
    setProperty("phasoramaWideWidth", 1000);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    // The names take the room; the counts keep a fixed width beside them, wide enough for
    // their heading and for five digits, so that a new count never measures the table anew.
    for (QTableWidget* const table : {ui->Kinds, ui->Quantities}) {
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
        QHeaderView& header = *table->horizontalHeader();
        header.setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < table->columnCount(); ++column) {
            const QString heading = table->horizontalHeaderItem(column)->text();
            const int width =
                std::max(header.fontMetrics().horizontalAdvance(heading),
                         table->fontMetrics().horizontalAdvance(QStringLiteral("00000"))) +
                24;
            header.setSectionResizeMode(column, QHeaderView::Fixed);
            header.resizeSection(column, width);
        }
    }
    // Every kind in sight where the window has the height; a low window lets it scroll.
    QTableWidget& kinds = *ui->Kinds;
    kinds.setRowCount(static_cast<int>(phasorama::kKindCount) + 1);
    kinds.setMaximumHeight(kinds.horizontalHeader()->sizeHint().height() +
                           kinds.verticalHeader()->length() + 2 * kinds.frameWidth());
}

TfStatistics::~TfStatistics() = default;

void TfStatistics::ShowStatistics(const phasorama::TestStatistics& statistics) {
    QTableWidget& kinds = *ui->Kinds;
    int row = 0;
    for (const phasorama::CircuitKind kind : phasorama::kAllKinds) {
        const phasorama::KindTally tally = statistics.OfKind(kind);
        SetRow(kinds, row++, phasorama::texts::KindRowName(kind),
               {tally.questions, tally.fullyRight});
    }
    const phasorama::KindTally total = statistics.Total();
    SetRow(kinds, row, tr("All circuits"), {total.questions, total.fullyRight});

    // Only the quantities a question has asked: the others would be rows of zeros.
    QTableWidget& quantities = *ui->Quantities;
    struct Line {
        QString name;
        int asked;
        int wrong;
        int carried;
    };
    std::vector<Line> lines;
    for (const Quantity q : phasorama::kAllQuantities) {
        const phasorama::Tally tally = statistics.OfQuantity(q);
        if (tally.asked != 0) {
            lines.push_back({phasorama::texts::QuantityRowName(q), tally.asked, tally.wrong,
                             tally.carriedForward});
        }
    }
    if (!statistics.Questions().empty()) {
        const phasorama::Tally phase = statistics.OfPhase();
        lines.push_back({tr("Phase relation"), phase.asked, phase.wrong, 0});
    }
    if (quantities.rowCount() != static_cast<int>(lines.size())) {
        quantities.setRowCount(static_cast<int>(lines.size()));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SetRow(quantities, static_cast<int>(i), lines[i].name,
               {lines[i].asked, lines[i].wrong, lines[i].carried});
    }
}

void TfStatistics::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui->Tables->setDirection(width() >= 2 * height() ? QBoxLayout::LeftToRight
                                                     : QBoxLayout::TopToBottom);
}

void TfStatistics::ShowCode(const QString& line) {
    ui->laCode->setText(line);
}

void TfStatistics::ShowDrawReason(const QString& line) {
    ui->laDrawReason->setText(line);
    ui->laDrawReason->setVisible(!line.isEmpty());
}

QString TfStatistics::drawReason() const {
    return ui->laDrawReason->text();
}
