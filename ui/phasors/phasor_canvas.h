// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of a phasor scene: the phasors to scale with their values, θ with its sign and
// the relation it means, and v(t) and i(t) over two periods. The same drawing goes to the
// window and to a saved picture.
#pragma once

#include "phasorama/phasor_scene.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPainter;

namespace phasorama {

// Draws the scene into the rectangle with the palette's colours: its Base behind, its Text
// for the reference, axes and notes, and a colour per component chosen to read on the Base.
// Returns the box of every text drawn, none overlapping another nor crossed by a phasor;
// phasorLines, where given, receives each phasor's line from the origin to its tip, and the
// dotted guides from a sum's tip to the axes.
std::vector<QRectF> PaintPhasors(QPainter& painter, const QRect& area, const PhasorScene& scene,
                                 const QPalette& palette, const NumberFormat& format,
                                 std::vector<QLineF>* phasorLines = nullptr);

// The notes the drawing shows above the phasors: what the givens fix before a check, what the
// dashed lines mean where any are drawn, and the values too large to draw.
QStringList PhasorNotes(const PhasorScene& scene, const NumberFormat& format);

// The colour of a quantity's phasor and wave on the palette's Base: one for each component,
// one for the voltage and one for the current, the same in every kind of circuit.
QColor PhasorColour(Quantity q, const QPalette& palette);

// θ as its box asks for it, with the relation it means: "θ = 30° (current lags)".
QString ThetaCaption(double theta, PhaseRelation relation, const NumberFormat& format);

// The drawing at the size, with the caption's lines above it where there are any.
QImage RenderPhasorPicture(const PhasorScene& scene, QSize size, const QPalette& palette,
                           const NumberFormat& format, const QStringList& caption = {});

// Writes the picture as a PNG file, or raises a ProgramError naming the file and the reason.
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
    QImage Picture(const QStringList& caption = {}) const;
    // The boxes of the texts as last drawn on screen.
    const std::vector<QRectF>& labels() const { return labels_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    phasorama::PhasorScene scene_;
    QPixmap drawn_;
    bool stale_ = true;
    QPalette drawnPalette_;
    std::vector<QRectF> labels_;
};
