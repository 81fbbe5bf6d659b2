// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working/tfworking.h"

#include "ui_tfworking.h"

#include "working/working_text.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

// Keeps one text box in two versions: its plain text is for the eye, its accessible description
// for a screen reader. ShowWorking fills both from the same run of WorkingLines and ShowNotYet
// replaces both, so a change to one version needs its counterpart in the other. No copy is held
// elsewhere: text and spokenText read back what the widget holds.
TfWorking::TfWorking(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfWorking>()) {
    ui->setupUi(this);
    // With a parent the widget would otherwise be drawn inside it; the flag makes it a window of
    // its own, still deleted with the parent.
    setWindowFlag(Qt::Window);
    connect(ui->btClose, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    // Needs the widgets that setupUi creates, so it comes after that call.
    ShowNotYet();
}

TfWorking::~TfWorking() = default;

void TfWorking::ShowWorking(const QString& heading, const phasorama::Working& working,
                            const phasorama::NumberFormat& format) {
    ui->laHeading->setText(heading);
    QStringList typeset;
    QStringList spoken;
    for (const phasorama::WorkingLine& line : phasorama::WorkingLines(working, format)) {
        typeset << line.typeset;
        // A screen reader reads the lines as one text: each ends as a sentence, so that the
        // voice stops between a result and the next step.
        spoken << (line.spoken.endsWith(QLatin1Char('.')) ? line.spoken
                                                          : line.spoken + QLatin1Char('.'));
    }
    ui->edWorking->setPlainText(typeset.join(QLatin1Char('\n')));
    ui->edWorking->setAccessibleDescription(spoken.join(QLatin1Char('\n')));
}

void TfWorking::ShowNotYet() {
    ui->laHeading->clear();
    const QString text = tr("The working is shown once the exercise is checked, or with View "
                            "results.");
    ui->edWorking->setPlainText(text);
    ui->edWorking->setAccessibleDescription(text);
}

QString TfWorking::text() const {
    return ui->edWorking->toPlainText();
}

QString TfWorking::spokenText() const {
    return ui->edWorking->accessibleDescription();
}

QPlainTextEdit& TfWorking::textBox() const {
    return *ui->edWorking;
}
