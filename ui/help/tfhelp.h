// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: one plain-text help file at a time, and a Close button.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfHelp;
}

class TfHelp : public QWidget {
    Q_OBJECT

public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    // The largest help text shown; a larger file is refused.
    static constexpr qint64 kLargestHelpText = qint64{1} << 20;

    // The focus on the text, where a reader starts: a window opened again keeps the focus
    // where it was left, often on Close.
    void FocusText();
    // Replaces the text with the whole file, read as UTF-8; raises a ProgramError naming the
    // file when it is not a regular file, is larger than kLargestHelpText or cannot be read,
    // and then leaves the text as it was.
    void LoadText(const QString& fileName);

public slots:
    void btCloseClick();

protected:
    // Where it has to open smaller than laid out, the text shrinks and the button keeps to
    // the corner.
    void resizeEvent(QResizeEvent* event) override;

private:
    // How many characters of the fixed-pitch font fill one wrapped line of the text box.
    qsizetype WrapColumns() const;

    std::unique_ptr<Ui::TfHelp> ui;
};
