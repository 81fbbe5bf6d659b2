// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/tfprogress.h"

#include "ui_tfprogress.h"

#include "progress/progress_plot.h"
#include "support/locale_format.h"
#include "support/texts.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <array>

namespace phasorama {

// The table's rows, made as the view asks for them: years of days must not wait for thousands
// of items.
class ProgressDaysModel : public QAbstractTableModel {
public:
    // One line of the table, filled by TfProgress::Render. Only numbers are kept; data() makes the
    // texts for the cells asked for.
    struct Row {
        QDate day;
        int tests = 0; // 0 where one kind is shown: its tests are not counted apart
        KindTally tally;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Takes the place of all rows at once. The change must stand between the two reset calls,
    // which tell the view to drop the indexes it holds; the current cell and the selection go with
    // them.
    void SetRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: only the invisible root has rows, and a cell asked for its children has
        // none.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        if (role == Qt::TextAlignmentRole) {
            // Wrapped as a flag value, since the two alignments joined are a QFlags and not a
            // plain number.
            return QVariant::fromValue((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                                       Qt::AlignVCenter);
        }
        // A screen reader gets the same text that is shown; every other role is left to the view's
        // defaults.
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
            return {};
        }
        const Row& row = rows_[static_cast<std::size_t>(index.row())];
        // The day and the percentage follow the user's locale; the counts are plain digits without
        // grouping, so 1234 stays "1234".
        const QLocale locale;
        switch (index.column()) {
        case 0:
            return locale.toString(row.day, QLocale::ShortFormat);
        case 1:
            // An empty cell rather than a 0, which would read as a day without tests.
            return row.tests > 0 ? QString::number(row.tests) : QString();
        case 2:
            return QString::number(row.tally.questions);
        case 3:
            return QString::number(row.tally.fullyRight);
        default: {
            const Score score{row.tally.questions, row.tally.fullyRight};
            return QString::fromStdString(score.PercentageText(NumberFormatOf(locale)));
        }
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Row numbers at the side and all other roles come from the base class.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= kColumns) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        // In the order of the columns in data(). The macro only marks the texts for the
        // translators; the lookup below must name the same context, "TfProgress", to find them.
        static constexpr std::array<const char*, kColumns> kHeadings = {
            QT_TRANSLATE_NOOP("TfProgress", "Day"),
            QT_TRANSLATE_NOOP("TfProgress", "Tests"),
            QT_TRANSLATE_NOOP("TfProgress", "Questions"),
            QT_TRANSLATE_NOOP("TfProgress", "Fully right"),
            QT_TRANSLATE_NOOP("TfProgress", "Success"),
        };
        return QCoreApplication::translate("TfProgress",
                                           kHeadings.at(static_cast<std::size_t>(section)));
    }

private:
    // A new column needs a heading in kHeadings and a case in data(), where the default now serves
    // the last column.
    static constexpr int kColumns = 5;
    std::vector<Row> rows_;
};

} // namespace phasorama

TfProgress::TfProgress(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfProgress>()) {
    ui->setupUi(this);
    // Makes it a window of its own even with a parent, which still owns it.
    setWindowFlag(Qt::Window);
    connect(ui->btClose, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    model_ = new phasorama::ProgressDaysModel(this);
    ui->Days->setModel(model_);
    // The widths from the first rows: every day's text is as wide as the next.
    ui->Days->horizontalHeader()->setResizeContentsPrecision(20);
    ui->Days->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Item 0 stands for every kind and item i for kAllKinds[i - 1]; Render counts on this order.
    ui->cobKind->addItem(tr("All circuits"));
    for (const phasorama::CircuitKind kind : phasorama::kAllKinds) {
        ui->cobKind->addItem(phasorama::texts::KindRowName(kind));
    }
    // Connected after the list is filled, because the first item added changes the current index
    // and would already call Render.
    connect(ui->cobKind, &QComboBox::currentIndexChanged, this, [this] { Render(); });
}

// Defined here, where Ui::TfProgress is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TfProgress::~TfProgress() = default;

void TfProgress::ShowProgress(std::vector<phasorama::ProgressDay> days) {
    // The whole list is kept, so that choosing another kind draws anew without reading the store.
    // The kind chosen before stays chosen.
    days_ = std::move(days);
    Render();
}

void TfProgress::Render() {
    const int choice = ui->cobKind->currentIndex();
    // One kind, or every kind where the first item is chosen.
    const bool oneKind = choice > 0;
    // PureResistor only fills the place where all circuits are shown; kind is not read then.
    const phasorama::CircuitKind kind =
        oneKind ? phasorama::kAllKinds.at(static_cast<std::size_t>(choice - 1))
                : phasorama::CircuitKind::PureResistor;
    const phasorama::NumberFormat format = phasorama::NumberFormatOf();
    std::vector<phasorama::PlotPoint> points;
    std::vector<phasorama::ProgressDaysModel::Row> rows;
    phasorama::Score total;
    for (const phasorama::ProgressDay& day : days_) {
        const phasorama::KindTally tally = oneKind ? day.kinds[kind] : day.total;
        // A day on which the chosen kind was not asked is left out of the line and the table,
        // rather than shown as a day without success.
        if (tally.questions == 0) {
            continue;
        }
        const phasorama::Score score{tally.questions, tally.fullyRight};
        points.push_back({day.day, score.Percentage()});
        rows.push_back({day.day, oneKind ? 0 : day.tests, tally});
        // The overall success comes from the summed counts and not from the mean of the days: 5 of
        // 10 and 2 of 2 give 7 of 12, about 58 %, where the mean would be 75 %.
        total.questionCount += tally.questions;
        total.correctCount += tally.fullyRight;
    }
    // Newest first in the table, as a student looks for this week.
    std::reverse(rows.begin(), rows.end());
    // Counted before the rows are moved into the model, which leaves this list without them.
    const auto dayCount = static_cast<int>(rows.size());
    model_->SetRows(std::move(rows));
    ui->plot->SetPoints(std::move(points));
    // No rows can also mean that the chosen kind has not been asked yet, while other kinds have.
    ui->laSummary->setText(dayCount == 0
                               ? tr("No test checked yet.")
                               : tr("%1 days, %2 questions, %3 fully right (%4)")
                                     .arg(dayCount)
                                     .arg(total.questionCount)
                                     .arg(total.correctCount)
                                     .arg(QString::fromStdString(total.PercentageText(format))));
}

// The widget belongs to this window, so the reference must not outlive it; the same holds for the
// table and the list below.
phasorama::ProgressPlot& TfProgress::plot() const {
    return *ui->plot;
}

QTableView& TfProgress::table() const {
    return *ui->Days;
}

QComboBox& TfProgress::kindList() const {
    return *ui->cobKind;
}
