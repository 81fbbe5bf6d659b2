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

    // Replaces the text with the whole file, read as UTF-8; raises a ProgramError naming the
    // file when it cannot be opened, and then leaves the text as it was.
    void LoadText(const QString& fileName);

public slots:
    void btCloseClick();

private:
    std::unique_ptr<Ui::TfHelp> ui;
};
