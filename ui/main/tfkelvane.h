// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the exercise on screen, the student's entries, the score and the menu.
#pragma once

#include "phasorama/engine.h"

#include <QDateTime>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class TfHelp;
class TfPhasors;
class TfStatistics;
class TfWorking;
class TfProgress;

namespace Ui {
class TfKelvane;
}

namespace phasorama {
class Announcement;
class ProgressStore;
} // namespace phasorama

class TfKelvane : public QMainWindow {
    Q_OBJECT

public:
    // Without a seed the random draws are seeded from the tick count, as a run of the program
    // does; tests pass one to get the same exercises every time.
    explicit TfKelvane(std::optional<std::uint32_t> seed = std::nullopt, QWidget* parent = nullptr);
    // Starts with the code's test, as Test > New test with code does.
    explicit TfKelvane(const phasorama::ExerciseCode& code, QWidget* parent = nullptr);
    ~TfKelvane() override;

    // The window the Help commands fill and show; it must outlive this one's use of it.
    // Without one, the first Help command makes the window's own.
    void SetHelpWindow(TfHelp& help);
    // Where the student's progress over the weeks is kept; it must outlive this window. Without
    // one, nothing is kept from run to run and Test > Progress stays unavailable.
    void SetProgressStore(phasorama::ProgressStore& store);
    // The clock by which a test is dated in the progress; tests script a week with their own.
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    const phasorama::TestSession& session() const { return session_; }
    const phasorama::Exercise& exercise() const { return session_.exercise(); }
    const phasorama::Score& score() const { return session_.score(); }
    // Null until the student first opens them.
    TfPhasors* phasorWindow() const { return phasors_.get(); }
    TfStatistics* statisticsWindow() const { return statistics_.get(); }
    TfWorking* workingWindow() const { return working_.get(); }
    TfProgress* progressWindow() const { return progress_.get(); }
    // Whether Options > Practise my weak spots is on.
    bool weakSpots() const { return weakSpots_; }
    // What a screen reader was last told wherever the focus was: the exercise, a check's verdict
    // with the score, or a phase list item.
    const phasorama::Announcement& announcement() const { return *announcement_; }

    // The field routines through which an exercise reaches the boxes.
    void ClearFields();
    void EnableFieldsFor(int kind);
    void ShowValues(const std::string& supplyText, const phasorama::PerQuantity<double>& values,
                    const phasorama::PerQuantity<bool>& given,
                    const phasorama::PerQuantity<QLineEdit*>& boxes,
                    const phasorama::NumberFormat& format);
    void MarkGiven(QLineEdit& box);

public slots:
    void btStartClick();
    void mTestNewClick();
    void mTestNewWithCodeClick();
    void mTestRepeatClick();
    void mTestStatisticsClick();
    void mTestShowWorkingClick();
    void mTestProgressClick();
    void mTestForgetProgressClick();
    void mTestPrintWorksheetClick();
    void mTestSaveReportClick();
    void mTestExitClick();
    void mOptionsViewClick();
    void mOptionsPhasorsClick();
    void mOptionsWeakSpotsClick();
    void mHelpElectronicsClick();
    void mHelpProgramClick();
    void mHelpAboutClick();

protected:
    // Activation introduces the exercise to a screen reader; a new palette or theme keeps the
    // disabled boxes apart from the asked ones again.
    void changeEvent(QEvent* event) override;

private:
    TfKelvane(std::optional<std::uint32_t> seed, std::optional<phasorama::ExerciseCode> code,
              QWidget* parent);

    // The one handler of the Circuits menu's items.
    void mCircuitsClick(phasorama::CircuitKind kind);

    void FormCreate();
    void ResetScore(const phasorama::NumberFormat& format);
    void PressStart(const phasorama::NumberFormat& format);
    void GenerateExercise(const phasorama::NumberFormat& format);
    void CheckAnswers(const phasorama::NumberFormat& format);
    // The boxes checked by the session; an entry that is not a number is reported by its box.
    phasorama::CheckOutcome CheckEntries(const phasorama::NumberFormat& format);
    void ShowSolution(const phasorama::NumberFormat& format);

    // Bring the controls in line with what the session decided.
    void RenderStep();
    void RenderScore(const phasorama::NumberFormat& format);
    void RenderMenuMarks();
    // Each corrected or carried box marked with what the session says of it.
    struct MarkedBoxes {
        int corrected = 0;
        int carried = 0;
    };
    MarkedBoxes RenderExplanations();
    // The statistics window names the test's code.
    void RenderCode();
    // The caption names the code of a test that was started with one.
    void RenderTitle();
    // Brings every box, the phase list and the evaluation to the new exercise in one pass that
    // touches only what changes, so that a screen reader is not flooded with events. Without
    // values, every box is left empty.
    void RenderExercise(const phasorama::NumberFormat& format, bool withValues);
    // The heading and the given values, as a screen reader hears them.
    QString ExerciseSpoken() const;
    QString ScoreSpoken() const;
    // The windows beside this one, where the student opened them.
    void RenderPhasors();
    void RenderStatistics();
    void RenderWorking();
    void RenderProgress();
    // The question just checked kept in the student's progress; a problem with the file is
    // reported once, and the check stands whatever became of it.
    void KeepProgress();
    void ReportProgressProblem();
    // The history the next kind is drawn by, where weak-spot practice applies.
    void ChooseKindDraw();

    TfHelp& HelpWindow();
    void ShowHelp(const QString& caption, const QString& fileName);
    void ConnectHandlers();
    void ConnectMenuItem(QAction* item, std::function<void()> handler);

    std::unique_ptr<Ui::TfKelvane> ui;
    std::optional<std::uint32_t> seed_;
    std::optional<phasorama::ExerciseCode> startCode_;
    // Whether the test on screen was started from a code the user gave.
    bool codeGiven_ = false;
    QString plainTitle_;
    TfHelp* help_ = nullptr;
    // Made on the first Help command rather than at start: its fixed-pitch font lookup would
    // otherwise delay the main window's first frame, for a window most runs never open.
    std::unique_ptr<TfHelp> ownHelp_;

    phasorama::TestSession session_{0};
    // Owned by the window's widget tree; kept here in Quantity order.
    phasorama::PerQuantity<QLineEdit*> answerEdits_{};
    phasorama::PerQuantity<QLabel*> answerLabels_{};
    // Null for a kind the layout has no item for.
    phasorama::PerKind<QAction*> kindItems_{};
    // Made at their first use and owned by this window; closed, they are only hidden.
    // Made on first use; children of this window, so that they stay with it.
    std::unique_ptr<TfPhasors> phasors_;
    std::unique_ptr<TfStatistics> statistics_;
    std::unique_ptr<TfWorking> working_;
    std::unique_ptr<TfProgress> progress_;
    phasorama::ProgressStore* progressStore_ = nullptr;
    // The test's row in the progress file once its first question is kept, and when it began.
    std::optional<qint64> progressTest_;
    QDateTime testStarted_;
    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };
    bool weakSpots_ = false;
    // Owned by the window's widget tree.
    phasorama::Announcement* announcement_ = nullptr;
    // The verdict of the exercise's check, said again by the repeat key; empty before it.
    QString verdict_;
    // The exercise on screen when the window first became active is said once then: the one
    // drawn while the window was built was said to nobody.
    bool introduced_ = false;
};
