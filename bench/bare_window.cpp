// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program's start: an empty main window of the same size, built the same
// way, so that what Qt itself costs can be told from what the program adds.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.menuBar()->addMenu(QStringLiteral("Test"));
    window.resize(1144, 403 + window.menuBar()->sizeHint().height());
    window.move(130, 91);
    window.show();
    QApplication::exec();
    return 0;
}
