// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extras/tfextras.h"

#include "ui_tfextras.h"

#include <QCloseEvent>
#include <QTabBar>
#include <QTimer>
#include <QVariant>

#include <algorithm>

TfExtras::TfExtras(QWidget* parent) : QWidget(parent, Qt::Window), ui(new Ui::TfExtras) {
    ui->setupUi(this);
    // Like the phasor and statistics windows it holds, it leaves the student's typing in the
    // main window; the help, opened to be read, asks for the focus itself.
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(ui->tabs, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (QWidget* const page = ui->tabs->widget(index)) {
            page->close();
        }
    });
    connect(ui->tabs, &QTabWidget::currentChanged, this, [this] { FollowCurrentTitle(); });
}

TfExtras::~TfExtras() {
    // The windows taken in belong to their owners, who delete them; they leave as they came.
    for (const Adopted& one : adopted_) {
        if (one.page != nullptr) {
            one.page->removeEventFilter(this);
            one.page->setParent(one.parent, one.flags);
        }
    }
}

void TfExtras::Adopt(QWidget& page) {
    if (!Holds(page)) {
        // The size it is laid out for, even where a strip once had to shrink it.
        const QVariant preferred = page.property("phasoramaPreferredSize");
        adopted_.append({&page, page.parentWidget(), page.windowFlags(),
                         preferred.isValid() ? preferred.toSize() : page.size(),
                         page.minimumHeight()});
        ui->tabs->addTab(&page, page.windowTitle());
        // The tab bar's height comes out of the window's smallest height, so that the tabs
        // fit the strip that held the smallest window alone.
        page.setMinimumHeight(std::max(0, page.minimumHeight() - TabBarHeight()));
        page.installEventFilter(this);
        setMinimumSize(SmallestSize());
    }
    ui->tabs->setCurrentWidget(&page);
    ui->tabs->setTabText(ui->tabs->indexOf(&page), page.windowTitle());
    page.show();
    FollowCurrentTitle();
}

void TfExtras::Release(QWidget& page) {
    const auto found = std::find_if(adopted_.cbegin(), adopted_.cend(),
                                    [&page](const Adopted& one) { return one.page == &page; });
    if (found == adopted_.cend()) {
        return;
    }
    const Adopted one = adopted_.takeAt(found - adopted_.cbegin());
    page.removeEventFilter(this);
    ui->tabs->removeTab(ui->tabs->indexOf(&page));
    page.setParent(one.parent, one.flags);
    page.setMinimumHeight(one.minimumHeight);
    page.hide();
    page.resize(one.size);
    // Opened on its own later, it is placed afresh rather than where the tab left it.
    page.setProperty("phasoramaPlacedGeometry", QVariant());
    if (adopted_.isEmpty()) {
        hide();
    } else {
        setMinimumSize(SmallestSize());
    }
}

bool TfExtras::Holds(const QWidget& page) const {
    return std::any_of(adopted_.begin(), adopted_.end(),
                       [&page](const Adopted& one) { return one.page == &page; });
}

QList<QWidget*> TfExtras::pages() const {
    QList<QWidget*> all;
    for (const Adopted& one : adopted_) {
        if (one.page != nullptr) {
            all.append(one.page);
        }
    }
    return all;
}

QSize TfExtras::PreferredSize() const {
    QSize largest;
    for (const Adopted& one : adopted_) {
        largest = largest.expandedTo(one.size);
    }
    return largest + QSize(0, TabBarHeight());
}

int TfExtras::TabBarHeight() const {
    return ui->tabs->tabBar()->sizeHint().height();
}

QSize TfExtras::SmallestSize() const {
    QSize largest;
    for (const Adopted& one : adopted_) {
        if (one.page != nullptr) {
            largest = largest.expandedTo(QSize(one.page->minimumWidth(), one.minimumHeight));
        }
    }
    return largest;
}

int TfExtras::WideWidth() const {
    int widest = 0;
    for (const Adopted& one : adopted_) {
        if (one.page != nullptr) {
            widest = std::max(widest, one.page->property("phasoramaWideWidth").toInt());
        }
    }
    return widest;
}

bool TfExtras::eventFilter(QObject* watched, QEvent* event) {
    auto* const page = qobject_cast<QWidget*>(watched);
    if (page != nullptr && Holds(*page)) {
        if (event->type() == QEvent::Close) {
            // The window closes itself first (its owner hears of it), then leaves the tabs.
            QTimer::singleShot(0, this, [this, closing = QPointer<QWidget>(page)] {
                if (closing != nullptr) {
                    Release(*closing);
                }
            });
        } else if (event->type() == QEvent::WindowTitleChange) {
            ui->tabs->setTabText(ui->tabs->indexOf(page), page->windowTitle());
            FollowCurrentTitle();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfExtras::closeEvent(QCloseEvent* event) {
    // Closing the tabs' window closes each window in it, as closing each alone would.
    for (QWidget* const page : pages()) {
        page->close();
        Release(*page);
    }
    event->accept();
}

void TfExtras::FollowCurrentTitle() {
    if (const QWidget* const page = ui->tabs->currentWidget()) {
        setWindowTitle(page->windowTitle());
    }
}
