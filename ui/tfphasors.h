// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phasor diagram beside the main window: it follows the exercise on screen and never takes
// the keyboard focus from the answer boxes.
#pragma once

#include "phasor_scene.h"

#include <QWidget>

#include <memory>

class PhasorCanvas;

namespace Ui {
class TfPhasors;
}

class TfPhasors : public QWidget {
    Q_OBJECT

public:
    explicit TfPhasors(QWidget* parent = nullptr);
    ~TfPhasors() override;

    void ShowScene(phasorama::PhasorScene scene);
    const PhasorCanvas& canvas() const;

signals:
    // The window was closed by the student, so the menu's check mark can follow.
    void closed();

public slots:
    void mSaveAsPngClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TfPhasors> ui;
};
