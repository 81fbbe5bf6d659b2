// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phasor diagram beside the main window: it follows the exercise on screen and takes the
// keyboard focus from the answer boxes only when opened by key. The diagram, its description
// and the buttons are reached by Tab.
#pragma once

#include "phasorama/phasor_scene.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class PhasorCanvas;
class QMenu;

namespace Ui {
class TfPhasors;
}

class TfPhasors : public QWidget {
    Q_OBJECT

public:
    explicit TfPhasors(QWidget* parent = nullptr);
    ~TfPhasors() override;

    void ShowScene(phasorama::PhasorScene scene);
    // Brings the window forward with the diagram focused, for a student at the keyboard.
    void TakeFocus();
    // What a saved picture says above the diagram: the exercise's heading and its givens.
    void SetCaption(QStringList lines);
    const PhasorCanvas& canvas() const;

    // The file name the save dialog proposes, from the circuit and the day.
    QString ProposedFileName() const;
    // Saves the picture with its caption; raises a ProgramError naming the file and why.
    void SaveTo(const QString& path) const;
    // The menu the Menu key, Shift+F10 and a right click open.
    QMenu* PopUpMenu();
    // Where the save dialog opens: the folder of the last picture saved, or the pictures folder
    // while there is none.
    void SetPictureFolder(const QString& folder);
    const QString& pictureFolder() const { return pictureFolder_; }

signals:
    // The window was closed by the student, so the menu's check mark can follow.
    void closed();
    // A picture was saved, so its folder can be remembered.
    void pictureSaved();

public slots:
    void mSaveAsPngClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TfPhasors> ui;
    QMenu* menu_ = nullptr;
    QStringList caption_;
    QString pictureFolder_;
};
