// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks whose a report is: the student's name, which it needs, and a class, which it may leave
// empty. Both are offered as last given.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfStudent;
}

class TfStudent : public QDialog {
    Q_OBJECT

public:
    explicit TfStudent(const QString& name, const QString& group, QWidget* parent = nullptr);
    ~TfStudent() override;

    QString name() const;
    QString group() const;

private:
    void UpdateOk();

    std::unique_ptr<Ui::TfStudent> ui;
};
