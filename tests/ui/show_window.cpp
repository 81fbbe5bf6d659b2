// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the main window into a state worth looking at, for screenshots under Xvfb; not a test.
//
//   show_window [dark] [score | wide | wrong]
//
// dark: the Fusion style with the dark palette of the contrast test. score: three checks, one
// right (33.33 %). wide: view mode until a box holds a nine-character value. wrong: one check
// with every entry wrong.
#include "tfhelp.h"
#include "tfkelvane.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

bool HasNineCharacterValue(const TfKelvane& window) {
    for (const Quantity q : kAllQuantities) {
        if (q != Quantity::VS && Box(window, q)->text().size() == 9) {
            return true;
        }
    }
    return false;
}

void EnterWrongAnswers(TfKelvane& window) {
    for (const Quantity q : AskedQuantities(window.exercise())) {
        Box(window, q)->setText(QStringLiteral("1"));
    }
    PhaseList(window)->setCurrentIndex((static_cast<int>(window.exercise().phase) + 1) % 3);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList words = QApplication::arguments().mid(1);
    if (words.contains(QStringLiteral("dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    TfKelvane window(7);
    TfHelp help;
    window.SetHelpWindow(help);
    if (words.contains(QStringLiteral("score"))) {
        EnterRightAnswers(window);
        for (int press = 0; press < 5; ++press) {
            StartButton(window)->click();
        }
    } else if (words.contains(QStringLiteral("wide"))) {
        Item(window, "mOptionsView")->trigger();
        do {
            StartButton(window)->click();
        } while (!HasNineCharacterValue(window));
    } else if (words.contains(QStringLiteral("wrong"))) {
        EnterWrongAnswers(window);
        StartButton(window)->click();
    }
    window.show();
    return QApplication::exec();
}
