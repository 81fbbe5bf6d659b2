// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of a phasor scene: the phasors to scale with their values, θ with its sign and
// the relation it means, and v(t) and i(t) over two periods. The same drawing goes to the
// window and to a saved picture.
#pragma once

#include "phasor_scene.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

class QPainter;

namespace phasorama {

// Draws the scene into the rectangle with the palette's colours: its Base behind, its Text
// for the reference, axes and notes, and a colour per component chosen to read on the Base.
void PaintPhasors(QPainter& painter, const QRect& area, const PhasorScene& scene,
                  const QPalette& palette, const NumberFormat& format);

QImage RenderPhasorPicture(const PhasorScene& scene, QSize size, const QPalette& palette,
                           const NumberFormat& format);

// Writes the picture as a PNG file, or raises a ProgramError naming the file.
void SavePhasorPicture(const QImage& picture, const QString& path);

} // namespace phasorama

// The window's drawing surface. It takes no focus, so that the student's typing stays in the
// main window's boxes.
class PhasorCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PhasorCanvas(QWidget* parent = nullptr);

    void SetScene(phasorama::PhasorScene scene);
    const phasorama::PhasorScene& scene() const { return scene_; }
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    phasorama::PhasorScene scene_;
};
