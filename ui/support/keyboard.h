// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of an exercise that Qt does not give on its own: Return presses the main button
// from wherever the student works, and an Alt chord never ends up as text in a box.
#pragma once

#include "phasorama/engine.h"

#include <QObject>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QMenuBar;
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

// Whether the last item chosen in a menu bar's menus was chosen by key: a student who works by
// keyboard is taken into a window opened that way, one who clicks keeps the focus where it was.
class MenuInput : public QObject {
public:
    // Watches every menu of the bar; owned by the bar.
    explicit MenuInput(QMenuBar& bar);
    bool lastChoiceByKey() const { return byKey_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool byKey_ = false;
};

} // namespace phasorama
