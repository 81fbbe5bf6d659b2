// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/keyboard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace phasorama {

namespace {

bool IsReturn(const QKeyEvent& key) {
    // The keypad's Enter comes with the keypad modifier; Shift or Ctrl with Return is
    // something else.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsAltCharacter(const QKeyEvent& key) {
    // Ctrl+Alt is AltGr on Windows keyboards, which types characters such as @ on purpose.
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
           !key.text().isEmpty() && key.text().front().isPrint();
}

// QLineEdit and QComboBox ignore Return and let it travel to their parents, while a button
// that is not a default one passes it on too; handling the key here, where it arrives, and
// consuming it is what makes one press out of one key press.
class ExerciseKeys : public QObject {
public:
    explicit ExerciseKeys(QAbstractButton& start) : QObject(&start), start_(start) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsReturn(key)) {
            if (!key.isAutoRepeat()) {
                start_.click();
            }
            return true;
        }
        return IsAltCharacter(key);
    }

private:
    QAbstractButton& start_;
};

} // namespace

void InstallExerciseKeys(QAbstractButton& start, const PerQuantity<QLineEdit*>& boxes,
                         QComboBox& phases) {
    auto* const keys = new ExerciseKeys(start); // owned by the button
    for (QLineEdit* const box : boxes) {
        box->installEventFilter(keys);
    }
    phases.installEventFilter(keys);
    start.installEventFilter(keys);
}

void CloseOnEscape(QWidget& window, QAbstractButton& close) {
    auto* const escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window); // owned by window
    QObject::connect(escape, &QShortcut::activated, &close, &QAbstractButton::click);
}

MenuInput::MenuInput(QMenuBar& bar) : QObject(&bar) {
    bar.installEventFilter(this);
    for (QMenu* const menu : bar.findChildren<QMenu*>()) {
        menu->installEventFilter(this);
    }
}

bool MenuInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        byKey_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        byKey_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace phasorama
