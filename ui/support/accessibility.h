// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a check leaves for a screen reader as well as for the eye: each corrected box keeps
// what the student typed in its tool tip and accessible description, and the evaluation
// picture is named by the result. The next exercise takes all of it back.
//
// Beside that, what a screen reader on Linux needs and Qt's bridge to AT-SPI does not give on
// its own: a notification that is spoken wherever the focus is, boxes that are read whole, and
// check marks in the menus that are heard.
#pragma once

#include "phasorama/engine.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QAccessibleEvent;
class QComboBox;
class QLabel;
class QLineEdit;

namespace phasorama {

// The accessible interfaces of the program's own, installed before the first window is built:
// - a drop-down list given an accessible name keeps it (Qt names a list by its current item),
//   and its item becomes its value;
// - a line edit is read with its whole text: Qt's own reports empty attribute runs, which a
//   screen reader merges into one that leaves out the last character;
// - a checkable menu item is a check box with its state, not a plain command;
// - a box that gets the focus by Tab is told of once: Qt tells of the selection of its text
//   before the focus, and a screen reader read the value twice.
// Every event is passed on to the update handler in place before, or to Qt's bridge.
void InstallAccessibleInterfaces();
// The update handler that InstallAccessibleInterfaces puts in place for the second point.
void PassOnButTheSelectionBeforeFocus(QAccessibleEvent* event);

// An invisible notification: each Say is spoken at once by a screen reader, whichever control
// has the focus. Qt's bridge passes a change of name on only for the focused control, and
// drops an Alert; the showing of an object with the role Notification it does pass on, and a
// screen reader speaks its name then.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);
    // Spoken even when the text is the same as the last one.
    void Say(const QString& text);
    // What was last said; empty before the first Say.
    QString said() const { return accessibleName(); }
};

// While one lives, a change of text in a line edit without the focus reaches no screen reader.
// A new exercise or a check rewrites a dozen boxes at once; each change is two or three events,
// and a screen reader flooded by them drops the focus and the notification that follow. It
// reads a box's text anew when the box gets the focus, so nothing heard is lost.
class QuietBoxTexts {
public:
    QuietBoxTexts();
    ~QuietBoxTexts();
    QuietBoxTexts(const QuietBoxTexts&) = delete;
    QuietBoxTexts& operator=(const QuietBoxTexts&) = delete;
};

// The phase list's new item, said on the arrow keys while the list is closed: Qt's bridge gives
// a closed list no selection that a screen reader could read it from.
void SayItemsOnArrows(QComboBox& list, Announcement& announcement);

// The box's hint with the unit as a word ("Resistance (ohms)"), for its accessible description;
// a screen reader reads "Ω" as "omega" and "s" as a letter. hint ends in its unit in brackets.
QString SpokenHint(const QString& hint, const QString& unitWord);
// The hint without its unit: "Resistance".
QString HintWithoutUnit(const QString& hint);

// Adds a line under the box's hint saying what was typed and what is right, and after it each
// line of the explanation (the mistake the entry shows, the formula of the box); called before
// the right value replaces the entry.
void NoteCorrection(QLineEdit& box, const QString& typed, const QString& right,
                    const QStringList& explanation = {});

// The box's hint as laid out, without the lines a check has added under it.
// Tells, in the box's tooltip and accessible description, why a wrong entry is kept: it
// follows rightly from a wrong entry before it.
void NoteCarriedForward(QLineEdit& box, const QString& note);

QString HintOf(const QLineEdit& box);

// Names the evaluation picture "Right" or "Wrong", for a reader that walks the window.
void AnnounceResult(QLabel& evaluation, bool allRight);

// Gives every box its hint alone again and the picture its laid-out name.
void ForgetCheck(const PerQuantity<QLineEdit*>& boxes, QLabel& evaluation);

} // namespace phasorama
