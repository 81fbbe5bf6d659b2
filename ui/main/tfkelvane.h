// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the exercise on screen, the student's entries, the score and the menu.
#pragma once

#include "class/class_files.h"
#include "support/settings.h"

#include "phasorama/engine.h"

#include "support/texts.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class TfExtras;
class TfHelp;
class TfPhasors;
class TfStatistics;
namespace phasorama {
class MenuInput;
}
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
    // The one window with a tab for each extra window, made where they cannot stand side by
    // side; null until then.
    TfExtras* tabbedWindow() const { return extras_.get(); }
    // Whether an extra window is open, on its own or as a tab.
    bool IsOpen(const QWidget* extra) const;
    TfWorking* workingWindow() const { return working_.get(); }
    TfProgress* progressWindow() const { return progress_.get(); }
    // Whether Options > Practise my weak spots is on.
    bool weakSpots() const { return weakSpots_; }
    // What a screen reader was last told wherever the focus was: the exercise, a check's verdict
    // with the score, or a phase list item.
    const phasorama::Announcement& announcement() const { return *announcement_; }

    // Whose the reports are: a name known for the whole run (given on the command line) is not
    // asked for; otherwise the first report of each test asks, offering this one.
    void SetStudent(const phasorama::Student& student, bool known);
    const phasorama::Student& student() const { return student_; }
    // Where the save dialog opens; the folder of the last report saved from then on.
    void SetReportFolder(const QString& folder);
    const QString& reportFolder() const { return reportFolder_; }
    // Whether questions have been checked since the test began or its last report was saved.
    bool unsavedWork() const;

    // Takes the settings remembered in the file (after forgetting them, with forget) and
    // remembers every change there from now on. A file that cannot be used is reported once and
    // replaced by the first day's settings. Without this call nothing is read or written.
    void UseSettingsFile(const QString& path, bool forget = false);
    // What the file would get now.
    phasorama::RememberedSettings CurrentSettings() const;

public slots:
    void btStartClick();
    void mTestNewClick();
    void mTestNewWithCodeClick();
    void mTestRepeatClick();
    void mTestNextCorrectedClick();
    void mTestStatisticsClick();
    void mTestShowWorkingClick();
    void mTestProgressClick();
    void mTestForgetProgressClick();
    void mTestPrintWorksheetClick();
    void mTestPrintKeyClick();
    void mTestMarkReportsClick();
    void mTestSaveReportClick();
    void mTestExitClick();
    void mOptionsViewClick();
    void mOptionsPhasorsClick();
    void mOptionsResetSettingsClick();
    void mOptionsWeakSpotsClick();
    void mHelpElectronicsClick();
    void mHelpProgramClick();
    void mHelpAboutClick();

signals:
    // The window is about to close for good: the places of the windows beside it are still set.
    void closing();

protected:
    // Asks first when answered questions would be lost.
    void closeEvent(QCloseEvent* event) override;
    // Activation introduces the exercise to a screen reader; a new palette or theme keeps the
    // disabled boxes apart from the asked ones again.
    void changeEvent(QEvent* event) override;
    // The statistics' refresh after a press, queued behind the main window's repaint.
    bool event(QEvent* event) override;

private:
    // The session is made here, once, with the code of the test the window starts with.
    TfKelvane(const phasorama::ExerciseCode& code, bool codeGiven, QWidget* parent);

    // Whether the test on screen may be given up: true when nothing is lost, or the user
    // saved its report or chose to discard it.
    bool MayLoseTest();
    void ApplySettings(const phasorama::RememberedSettings& settings);
    // Writes the settings file, where one is used.
    void RememberSettings();
    // The phasor diagram's window, made on first use.
    TfPhasors& PhasorWindow();
    bool SaveReportNow();
    void StartedNewTest();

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
    // The solution's values in the boxes of the circuit: the supply text in VS's box, each
    // other value written in the format.
    void ShowValues(const std::string& supplyText, const phasorama::PerQuantity<double>& values,
                    const phasorama::PerQuantity<QLineEdit*>& boxes,
                    const phasorama::NumberFormat& format);

    // Bring the controls in line with what the session decided.
    void RenderStep();
    void RenderScore(const phasorama::NumberFormat& format);
    void RenderMenuMarks();
    // Each corrected or carried box marked with what the session says of it.
    struct MarkedBoxes {
        QList<phasorama::Quantity> corrected;
        QList<phasorama::texts::CarriedGroup> carried;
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
    // The same once the main window has been repainted: a press shows its verdict first.
    void RenderStatisticsLater();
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
    // Opens an extra window beside this one, or as a tab where the screen cannot hold it clear
    // of the others; and closes it again without a word to its owner. `fill`, where given,
    // fills it once it is placed and before it is shown; where it throws, nothing is shown.
    void OpenExtra(QWidget& extra, const std::function<void()>& fill = {});
    void HideExtra(QWidget& extra);
    void ConnectHandlers();
    void ConnectMenuItem(QAction* item, std::function<void()> handler);

    std::unique_ptr<Ui::TfKelvane> ui;
    // The code the user gave for the test on screen, which the caption names; nothing for a
    // test the program drew.
    std::optional<phasorama::ExerciseCode> givenCode_;
    QString plainTitle_;
    TfHelp* help_ = nullptr;
    // Made on the first Help command rather than at start: its fixed-pitch font lookup would
    // otherwise delay the main window's first frame, for a window most runs never open.
    std::unique_ptr<TfHelp> ownHelp_;

    phasorama::TestSession session_;
    // Owned by the window's widget tree; kept here in Quantity order.
    phasorama::PerQuantity<QLineEdit*> answerEdits_{};
    phasorama::PerQuantity<QLabel*> answerLabels_{};
    // Null for a kind the layout has no item for.
    phasorama::PerKind<QAction*> kindItems_{};
    // Made at their first use and owned by this window; closed, they are only hidden.
    std::unique_ptr<TfPhasors> phasors_;
    std::unique_ptr<TfStatistics> statistics_;
    // After the extra windows, so that it gives them back before they go.
    std::unique_ptr<TfExtras> extras_;
    // Whether a refresh of the statistics is queued.
    bool statisticsDue_ = false;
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
    phasorama::Student student_;
    bool studentKnown_ = false;
    bool studentFixed_ = false;
    QString reportFolder_;
    // Where Mark reports opens: where the reports were last marked from, else the report folder.
    QString markingFolder_;
    QString settingsPath_;
    // As read, for the places of windows not opened in this run.
    phasorama::RememberedSettings remembered_;
    // How many of the test's questions the last saved report held.
    std::size_t savedQuestions_ = 0;
    // The verdict of the exercise's check, said again by the repeat key; empty before it.
    QString verdict_;
    // The boxes the check corrected, in the window's order, for the key that goes to the next.
    QList<phasorama::Quantity> corrected_;
    // Owned by the menu bar.
    phasorama::MenuInput* menuInput_ = nullptr;
    // What the phase list's layout says of it, before a check marked its choice wrong.
    QString phaseDescription_;
    // Said after a checkable menu item's state: what its toggle changed besides.
    QString toggleNote_;
    // The exercise on screen when the window first became active is said once then: the one
    // drawn while the window was built was said to nobody.
    bool introduced_ = false;
};
