// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The looks of the controls that carry meaning, and the pixel-sized fonts of the layouts.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace phasorama {

inline const QColor kCream(255, 251, 240);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kLime(0, 255, 0);

// The .ui files can only hold point sizes, while the layouts are drawn for fonts of a given
// pixel height. Every control that carries the dynamic property "pixelSize" gets a font of
// that height here, most of them by inheriting it from their container, and every one that
// carries "autoSize" is then sized to its text.
void ApplyPixelFonts(QWidget& root);

// Every box under root that carries "pixelSize" shows its whole text from then on, whatever
// is written into it: see KeepTextWhole.
void KeepTextsWhole(QWidget& root);

// The box's font gets whole-pixel glyph advances, as on the screens the layout was drawn for,
// and its text may use the two pixels QLineEdit keeps free on either side. A text that is still
// wider than that is drawn at the largest smaller pixel size at which it fits, and the layout's
// size comes back with the next text that fits at it.
void KeepTextWhole(QLineEdit& box);

// Every label under root whose text comes nearer than 4 px to its buddy, the box to its right,
// moves left by as much where nothing stands there; a sized-to-text label that cannot is set
// closer, just enough to end 4 px before the box.
void KeepLabelsClearOfTheirBoxes(QWidget& root);

// A box's background; nothing gives back the palette's own, so that a change of theme still
// reaches the box. A fixed background brings a text colour that stands on it: the palette's
// own where that one does, else black or white.
void SetBackground(QLineEdit& box, std::optional<QColor> colour);
// A box's text colour; nothing gives back the palette's own, or on a fixed background the one
// SetBackground chose.
void SetTextColour(QLineEdit& box, std::optional<QColor> colour);
// The colour as it is where it reads on the background at kReadableContrast; otherwise the
// same hue darkened (on a light background) or lightened (on a dark one) just far enough.
QColor ReadableOn(const QColor& colour, const QColor& background);

// Writes the box's text in the corrections' red, kRed as far as it reads on the box's base.
void MarkCorrected(QLineEdit& box);

// Every label under root whose layout gives it a text colour of its own (the notes) keeps that
// colour as far as it reads on root's background; to be called again when the palette changes.
void KeepColouredLabelsReadable(QWidget& root);

// Writes the box's text in the blue of an entry carried forward from a slip before it: wrong,
// but worked rightly, and so kept and told apart from the red of a correction, as far as it
// reads on the box's base.
void MarkCarriedForward(QLineEdit& box);
inline const QColor kCarriedBlue(0, 84, 204);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// How far a disabled box's background stands from an asked one's, so that the student sees
// at a glance which boxes belong to the circuit.
inline constexpr double kDisabledBoxContrast = 1.5;

// Gives the boxes under root a disabled background at least kDisabledBoxContrast from the
// active one, taking the palette's own where it already is that far; to be called again when
// the palette changes.
void KeepDisabledBoxesApart(QWidget& root);
// The least contrast at which text counts as readable (WCAG AA, normal text).
inline constexpr double kReadableContrast = 4.5;

// Whether the Tab key stops at the control; the mouse reaches it either way.
void SetTabStop(QWidget& control, bool on);

// Shows the picture at its own size, read from the file anew at every call, or raises a
// ProgramError naming the file by its full path.
void LoadPicture(QLabel& box, const QString& path);

} // namespace phasorama
