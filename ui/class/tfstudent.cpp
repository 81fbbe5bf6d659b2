// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/tfstudent.h"

#include "ui_tfstudent.h"

#include <QPushButton>

// Keeps OK enabled only while the name holds more than white space: each change of the name field
// runs UpdateOk(), which asks name(). The constructor calls it once itself, as the signal is
// connected only after the first text is set.
TfStudent::TfStudent(const QString& name, const QString& group, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfStudent>()) {
    ui->setupUi(this);
    ui->edName->setText(name);
    ui->edClass->setText(group);
    ui->edName->selectAll();
    connect(ui->edName, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    UpdateOk();
}

TfStudent::~TfStudent() = default;

QString TfStudent::name() const {
    return ui->edName->text().simplified();
}

QString TfStudent::group() const {
    return ui->edClass->text().simplified();
}

void TfStudent::UpdateOk() {
    // A report without a name could be anyone's.
    ui->bbButtons->button(QDialogButtonBox::Ok)->setEnabled(!name().isEmpty());
}
