// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/tfstatistics.h"

#include "ui_tfstatistics.h"

#include "support/accessibility.h"
#include "support/texts.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidgetItem>

#include <algorithm>
#include <initializer_list>
#include <vector>

using phasorama::Quantity;

namespace {

// Room beside a cell's text for the grid and the item's own margins.
constexpr int kCellPadding = 24;

// Sets a cell's text, making the item only the first time: a check changes a few counts, and
// a table whose items all come anew repaints and measures itself whole. spoken is what a
// screen reader says for the cell: its row, its column and its text.
void SetCell(QTableWidget& table, int row, int column, const QString& text, Qt::Alignment alignment,
             const QString& spoken) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        auto made = std::make_unique<QTableWidgetItem>(text);
        // Selectable, so that the arrow keys move a current cell that is read.
        made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        made->setTextAlignment(alignment | Qt::AlignVCenter);
        made->setData(Qt::AccessibleTextRole, spoken);
        table.setItem(row, column, made.release()); // the table owns its items
        return;
    }
    if (item->text() != text) {
        item->setText(text);
    }
    if (item->data(Qt::AccessibleTextRole).toString() != spoken) {
        item->setData(Qt::AccessibleTextRole, spoken);
    }
}

QString Heading(const QTableWidget& table, int column) {
    return table.horizontalHeaderItem(column)->text();
}

// A row's name as shown and as spoken; the spoken one has its unit as a word.
struct RowName {
    QString shown;
    QString spoken;
};

void SetRow(QTableWidget& table, int row, const RowName& name, std::initializer_list<int> counts) {
    SetCell(table, row, 0, name.shown, Qt::AlignLeft, name.spoken);
    int column = 1;
    for (const int count : counts) {
        const QString text = QString::number(count);
        SetCell(table, row, column, text, Qt::AlignRight,
                QStringLiteral("%1, %2, %3").arg(name.spoken, Heading(table, column), text));
        ++column;
    }
}

RowName KindRow(phasorama::CircuitKind kind) {
    const QString name = phasorama::texts::KindRowName(kind);
    return {name, name};
}

RowName QuantityRow(Quantity q) {
    return {phasorama::texts::QuantityRowName(q),
            QStringLiteral("%1, %2").arg(phasorama::texts::BoxCaption(q),
                                         phasorama::SpokenHint(phasorama::texts::QuantityHint(q),
                                                               phasorama::texts::UnitWord(q)))};
}

// The width a table needs to show every text whole: its first column as wide as the longest
// name it can hold, each count column as its heading or five digits.
int FitColumns(QTableWidget& table, const QStringList& names) {
    QHeaderView& header = *table.horizontalHeader();
    const QFontMetrics cells = table.fontMetrics();
    int total = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        int widest = header.fontMetrics().horizontalAdvance(Heading(table, column));
        if (column == 0) {
            for (const QString& name : names) {
                widest = std::max(widest, cells.horizontalAdvance(name));
            }
        } else {
            widest = std::max(widest, cells.horizontalAdvance(QStringLiteral("00000")));
        }
        header.setSectionResizeMode(column, QHeaderView::Fixed);
        header.resizeSection(column, widest + kCellPadding);
        total += widest + kCellPadding;
    }
    header.setStretchLastSection(false);
    // Room for the scroll bar of a window too low for every row, so that it covers no count.
    const int scrollBar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    return total + 2 * table.frameWidth() + scrollBar;
}

// The height a table needs to show this many rows without scrolling.
int RowsHeight(const QTableWidget& table, int rows) {
    return table.horizontalHeader()->sizeHint().height() +
           rows * table.verticalHeader()->defaultSectionSize() + 2 * table.frameWidth();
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
    for (QTableWidget* const table : {ui->Kinds, ui->Quantities}) {
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    FitTables();
}

void TfStatistics::FitTables() {
    // Every column as wide as the longest text it can hold, so that nothing is cut and a new
    // row or count never measures the table anew.
    QStringList kindNames{tr("All circuits")};
    for (const phasorama::CircuitKind kind : phasorama::kAllKinds) {
        kindNames << KindRow(kind).shown;
    }
    QStringList quantityNames{tr("Phase relation")};
    for (const Quantity q : phasorama::kAllQuantities) {
        quantityNames << QuantityRow(q).shown;
    }
    const int kindsWidth = FitColumns(*ui->Kinds, kindNames);
    const int quantitiesWidth = FitColumns(*ui->Quantities, quantityNames);
    QTableWidget& kinds = *ui->Kinds;
    const int kindRows = static_cast<int>(phasorama::kKindCount) + 1;
    kinds.setRowCount(kindRows);
    kinds.setMinimumWidth(kindsWidth);
    kinds.setMaximumHeight(RowsHeight(kinds, kindRows));
    ui->Quantities->setMinimumWidth(quantitiesWidth);
    SizeWindow(kindsWidth, quantitiesWidth, static_cast<int>(quantityNames.size()));
}

void TfStatistics::SizeWindow(int kindsWidth, int quantitiesWidth, int quantityRows) {
    // Laid out for the most rows a test can fill: every quantity and the phase relation, the
    // two tables side by side. A narrower window puts them one above the other; a lower one
    // scrolls its tables, which keep a row in view under their headings.
    QTableWidget& kinds = *ui->Kinds;
    kinds.setMinimumHeight(RowsHeight(kinds, 1));
    ui->Quantities->setMinimumHeight(RowsHeight(*ui->Quantities, 1));
    const QMargins margins = ui->Layout->contentsMargins();
    const int spacing = std::max(ui->Tables->spacing(), 0);
    sideBySideWidth_ = margins.left() + kindsWidth + spacing + quantitiesWidth + margins.right();
    const int tablesHeight = ui->laQuantities->sizeHint().height() +
                             ui->QuantitiesColumn->spacing() +
                             RowsHeight(*ui->Quantities, quantityRows);
    const int height = margins.top() + ui->laCode->sizeHint().height() + ui->Layout->spacing() +
                       tablesHeight + ui->Layout->spacing() + ui->btClose->sizeHint().height() +
                       margins.bottom();
    setMinimumWidth(margins.left() + std::max(kindsWidth, quantitiesWidth) + margins.right());
    // At its narrowest the tables stack: no lower window holds both with the labels and the
    // button whole, and a layout squeezed below its minimum lays its parts over each other.
    ui->Tables->setDirection(QBoxLayout::TopToBottom);
    setMinimumHeight(std::max(minimumHeight(), ui->Layout->minimumSize().height()));
    resize(sideBySideWidth_, height);
    ui->Tables->setDirection(QBoxLayout::LeftToRight);
}

TfStatistics::~TfStatistics() = default;

void TfStatistics::ShowStatistics(const phasorama::TestStatistics& statistics) {
    QTableWidget& kinds = *ui->Kinds;
    int row = 0;
    for (const phasorama::CircuitKind kind : phasorama::kAllKinds) {
        const phasorama::KindTally tally = statistics.OfKind(kind);
        SetRow(kinds, row++, KindRow(kind), {tally.questions, tally.fullyRight});
    }
    const phasorama::KindTally total = statistics.Total();
    const QString all = tr("All circuits");
    SetRow(kinds, row, {all, all}, {total.questions, total.fullyRight});

    // Only the quantities a question has asked: the others would be rows of zeros.
    QTableWidget& quantities = *ui->Quantities;
    struct Line {
        RowName name;
        int asked;
        int wrong;
        int carried;
    };
    std::vector<Line> lines;
    for (const Quantity q : phasorama::kAllQuantities) {
        const phasorama::Tally tally = statistics.OfQuantity(q);
        if (tally.asked != 0) {
            lines.push_back({QuantityRow(q), tally.asked, tally.wrong, tally.carriedForward});
        }
    }
    if (!statistics.Questions().empty()) {
        const phasorama::Tally phase = statistics.OfPhase();
        const QString name = tr("Phase relation");
        lines.push_back({{name, name}, phase.asked, phase.wrong, 0});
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
    ui->Tables->setDirection(width() >= sideBySideWidth_ ? QBoxLayout::LeftToRight
                                                         : QBoxLayout::TopToBottom);
}

void TfStatistics::closeEvent(QCloseEvent* event) {
    // Closed by key, the focus goes back to the main window rather than nowhere.
    const bool active = isActiveWindow();
    QWidget::closeEvent(event);
    if (active && parentWidget() != nullptr) {
        parentWidget()->activateWindow();
    }
}

void TfStatistics::TakeFocus() {
    raise();
    activateWindow();
    if (ui->Kinds->currentItem() == nullptr) {
        ui->Kinds->setCurrentCell(0, 0);
    }
    ui->Kinds->setFocus(Qt::OtherFocusReason);
}

void TfStatistics::ShowCode(const QString& line) {
    // Said again at every new exercise; a label given its own text anew measures itself anew.
    if (ui->laCode->text() != line) {
        ui->laCode->setText(line);
    }
}

void TfStatistics::ShowDrawReason(const QString& line) {
    ui->laDrawReason->setText(line);
    ui->laDrawReason->setVisible(!line.isEmpty());
}

QString TfStatistics::drawReason() const {
    return ui->laDrawReason->text();
}
