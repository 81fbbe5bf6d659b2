// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window with a tab for each of the extra windows (phasor diagram, statistics, help, working,
// progress), for a screen whose free strips beside the main window cannot hold them side by side
// at a size they can be read at. A window taken in becomes a tab; closed, it becomes a hidden
// window of its own again, as it was before.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class TfExtras;
}

class TfExtras : public QWidget {
    Q_OBJECT

public:
    explicit TfExtras(QWidget* parent = nullptr);
    ~TfExtras() override;

    // Takes the window in as a tab, where it is not one already, and brings its tab to the front.
    void Adopt(QWidget& page);
    // Gives the window back as a hidden window of its own; the last one given back hides this.
    void Release(QWidget& page);
    bool Holds(const QWidget& page) const;
    QList<QWidget*> pages() const;
    // The size the tabs need to show the largest of their windows, and at the least: the
    // largest of the windows' own smallest sizes, the tab bar taken out of their height.
    QSize PreferredSize() const;
    QSize SmallestSize() const;
    // The widest of the windows' wide layouts, 0 where none has one.
    int WideWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Adopted {
        QPointer<QWidget> page;
        QPointer<QWidget> parent;
        Qt::WindowFlags flags;
        QSize size;
        int minimumHeight = 0;
    };

    int TabBarHeight() const;

    void FollowCurrentTitle();

    std::unique_ptr<Ui::TfExtras> ui;
    QList<Adopted> adopted_;
};
