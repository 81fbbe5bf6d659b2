// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of an exercise that Qt does not give on its own: Return presses the main button
// from wherever the student works, and an Alt chord never ends up as text in a box.
#pragma once

#include "phasorama/engine.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace phasorama {

// Return or Enter in a quantity box, in the phase list or on the button clicks the button
// once per key press, whatever its caption; a held key's repeats click nothing. An Alt chord
// that carries a character is swallowed in those places instead of being typed. The handler
// lives as long as the button.
void InstallExerciseKeys(QAbstractButton& start, const PerQuantity<QLineEdit*>& boxes,
                         QComboBox& phases);

// Escape anywhere in the window clicks its close button, so that both ways close alike.
void CloseOnEscape(QWidget& window, QAbstractButton& close);

} // namespace phasorama
