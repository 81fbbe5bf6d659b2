// The main window: the exercise on screen, the student's entries, the score and the menu.
#pragma once

#include "phasorama/engine.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class TfHelp;

namespace Ui {
class TfKelvane;
}

class TfKelvane : public QMainWindow {
    Q_OBJECT

public:
    // Without a seed the random draws are seeded from the tick count, as a run of the program
    // does; tests pass one to get the same exercises every time.
    explicit TfKelvane(std::optional<std::uint32_t> seed = std::nullopt, QWidget* parent = nullptr);
    ~TfKelvane() override;

    // The window the Help commands fill and show; it must outlive this one's use of it.
    // Without one, the first Help command makes the window's own.
    void SetHelpWindow(TfHelp& help);

    const phasorama::Exercise& exercise() const { return exercise_; }
    const phasorama::Score& score() const { return score_; }

    // The field routines through which an exercise reaches the boxes.
    void ClearFields();
    void EnableFieldsFor(int kind);
    void ShowValues(const std::string& supplyText, const phasorama::PerQuantity<double>& values,
                    const phasorama::PerQuantity<bool>& given,
                    const phasorama::PerQuantity<QLineEdit*>& boxes);
    void MarkGiven(QLineEdit& box);

public slots:
    void btStartClick();
    void mTestNewClick();
    void mTestExitClick();
    void mCircuitsRClick();
    void mCircuitsLClick();
    void mCircuitsCClick();
    void mCircuitsRLClick();
    void mCircuitsRCClick();
    void mCircuitsRLC1Click();
    void mCircuitsRLC2Click();
    void mOptionsViewClick();
    void mHelpElectronicsClick();
    void mHelpProgramClick();
    void mHelpAboutClick();

private:
    void FormCreate();
    void ResetScore(phasorama::Score& score);
    void GenerateExercise();
    void CheckAnswers();
    void ShowSolution();

    void ToggleKind(phasorama::CircuitKind kind);
    TfHelp& HelpWindow();
    void ShowHelp(const QString& caption, const QString& fileName);
    void ConnectHandlers();
    void ConnectMenuItem(QAction* item, void (TfKelvane::*handler)());

    std::unique_ptr<Ui::TfKelvane> ui;
    std::optional<std::uint32_t> seed_;
    TfHelp* help_ = nullptr;
    // Made on the first Help command rather than at start: its fixed-pitch font lookup would
    // otherwise delay the main window's first frame, for a window most runs never open.
    std::unique_ptr<TfHelp> ownHelp_;

    phasorama::RandomSource random_{0};
    phasorama::Exercise exercise_;
    phasorama::Score score_;
    phasorama::KindSet kindEnabled_ = phasorama::kAllKindsEnabled;
    bool firstExercise_ = true;
    // Owned by the window's widget tree; kept here in Quantity order.
    phasorama::PerQuantity<QLineEdit*> answerEdits_{};
    phasorama::PerQuantity<QLabel*> answerLabels_{};
    phasorama::PerKind<QAction*> kindItems_{};
};
