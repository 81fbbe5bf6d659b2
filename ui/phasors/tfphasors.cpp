// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasors/tfphasors.h"

#include "ui_tfphasors.h"

#include "class/class_files.h"
#include "class/class_texts.h"
#include "phasors/phasor_canvas.h"
#include "phasors/phasor_description.h"
#include "phasors/picture_file.h"
#include "support/error_report.h"
#include "support/locale_format.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>

TfPhasors::TfPhasors(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfPhasors>()) {
    ui->setupUi(this);
    // A window of its own beside the main one, shown without taking the focus from its boxes.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A low strip of a screen takes it wider than it is laid out for.
    setProperty("phasoramaWideWidth", 1100);
    connect(ui->mSaveAsPng, &QAction::triggered, this,
            [this] { phasorama::RunReported(this, [this] { mSaveAsPngClick(); }); });
    connect(ui->btSaveAsPng, &QPushButton::clicked, ui->mSaveAsPng, &QAction::trigger);
    connect(ui->mClose, &QAction::triggered, this, &QWidget::close);
    connect(ui->btClose, &QPushButton::clicked, this, &QWidget::close);

    menu_ = new QMenu(this); // owned by the window
    menu_->addAction(ui->mSaveAsPng);
    menu_->addAction(ui->mClose);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { menu_->popup(ui->Canvas->mapToGlobal(ui->Canvas->rect().center())); });
    }
}

// Defaulted here, where Ui::TfPhasors is complete: unique_ptr cannot delete a type that is only
// forward-declared.
TfPhasors::~TfPhasors() = default;

void TfPhasors::ShowScene(phasorama::PhasorScene scene) {
    const QString description = phasorama::DescribePhasors(scene, phasorama::NumberFormatOf());
    ui->Canvas->SetScene(std::move(scene));
    // The drawing in words, read when the diagram gets the focus.
    if (ui->Canvas->accessibleDescription() != description) {
        ui->Canvas->setAccessibleDescription(description);
    }
}

void TfPhasors::TakeFocus() {
    raise();
    activateWindow();
    ui->Canvas->setFocus(Qt::OtherFocusReason);
}

void TfPhasors::SetCaption(QStringList lines) {
    caption_ = std::move(lines);
}

const PhasorCanvas& TfPhasors::canvas() const {
    return *ui->Canvas;
}

QMenu* TfPhasors::PopUpMenu() {
    return menu_;
}

QString TfPhasors::ProposedFileName() const {
    // The circuit in the words the window names it with, in the user's language.
    return tr("phasor-diagram-%1-%2.png")
        .arg(phasorama::FileNamePart(
                 phasorama::texts::CircuitHeading(ui->Canvas->scene().exercise.kind)),
             QDate::currentDate().toString(Qt::ISODate));
}

void TfPhasors::SaveTo(const QString& path) const {
    phasorama::SavePngFile(ui->Canvas->Picture(caption_), path);
}

void TfPhasors::mSaveAsPngClick() {
    // Never the working folder: for the installed program that is its read-only data.
    const QString start =
        QDir(pictureFolder_.isEmpty() ? phasorama::PictureFolder() : pictureFolder_)
            .filePath(ProposedFileName());
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save as PNG"), start, tr("PNG pictures (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
    }
    SaveTo(path);
    pictureFolder_ = QFileInfo(path).absolutePath();
    emit pictureSaved();
}

void TfPhasors::SetPictureFolder(const QString& folder) {
    pictureFolder_ = folder;
}

void TfPhasors::closeEvent(QCloseEvent* event) {
    const bool active = isActiveWindow();
    QWidget::closeEvent(event);
    emit closed();
    // Closed by key, the focus goes back to the main window rather than nowhere.
    if (active && parentWidget() != nullptr) {
        parentWidget()->activateWindow();
    }
}
