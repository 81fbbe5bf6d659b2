// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tfphasors.h"

#include "ui_tfphasors.h"

#include "error_report.h"
#include "phasor_canvas.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>

TfPhasors::TfPhasors(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfPhasors>()) {
    ui->setupUi(this);
    // A window of its own beside the main one, shown without taking the focus from its boxes.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Covers clicks and Tab as well; the attribute above just concerns the moment of showing.
    setFocusPolicy(Qt::NoFocus);
    connect(ui->mSaveAsPng, &QAction::triggered, this,
            [this] { phasorama::RunReported(this, [this] { mSaveAsPngClick(); }); });
}

TfPhasors::~TfPhasors() = default;

void TfPhasors::ShowScene(phasorama::PhasorScene scene) {
    ui->Canvas->SetScene(std::move(scene));
}

const PhasorCanvas& TfPhasors::canvas() const {
    return *ui->Canvas;
}

void TfPhasors::mSaveAsPngClick() {
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save as PNG"), QStringLiteral("phasors.png"), tr("PNG pictures (*.png)"));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // "phasors" becomes "phasors.png", while a name that already has an ending, such as
    // "phasors.v2", is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
    }
    phasorama::SavePhasorPicture(ui->Canvas->Picture(), path);
}

void TfPhasors::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Emitted for a close() from code as well as for the student's click; hide() sends no close
    // event and so gives no signal.
    emit closed();
}
