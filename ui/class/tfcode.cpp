// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/tfcode.h"

#include "ui_tfcode.h"

#include "class/class_texts.h"
#include "support/error_report.h"

// Closes only on a readable code: the overridden accept() stores the reading before
// QDialog::accept(), so code() is filled when the caller sees the dialog accepted, while a refused
// text stays selected for typing over.
TfCode::TfCode(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfCode>()) {
    ui->setupUi(this);
}

TfCode::~TfCode() = default;

void TfCode::accept() {
    const QString typed = ui->edCode->text();
    const phasorama::CodeReading reading = phasorama::ReadCode(typed.toStdString());
    if (!reading.code) {
        phasorama::ReportError(this, phasorama::texts::CodeProblemText(reading, typed));
        ui->edCode->setFocus();
        ui->edCode->selectAll();
        return;
    }
    code_ = reading.code;
    QDialog::accept();
}
