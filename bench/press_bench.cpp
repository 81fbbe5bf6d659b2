// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the main button takes to answer, on the real window: each press is timed from the
// click to the end of the repaint it causes, with the shipped diagrams and pictures, under the
// offscreen platform. A student notices the slow presses, not the average, so every benchmark
// reports the 99th percentile of its presses besides the mean.
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "phasors/phasor_canvas.h"
#include "phasors/tfphasors.h"
#include "statistics/tfstatistics.h"
#include "support/locale_format.h"

#include "phasorama/engine.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#ifdef PHASORAMA_BENCH_XTEST
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <atomic>
#include <thread>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace phasorama;

constexpr std::uint32_t kSeed = 20261222;
constexpr int kPresses = 400;
// The button's captions, which tell the step of the test; no translation is loaded here.
const QString kCheck = QStringLiteral("Check");
const QString kNext = QStringLiteral("Next");
const QString kView = QStringLiteral("View");

QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QLineEdit& Box(const TfKelvane& window, const QString& name) {
    return *window.findChild<QLineEdit*>(name);
}

QPushButton& StartButton(const TfKelvane& window) {
    return *window.findChild<QPushButton*>(QStringLiteral("btStart"));
}

int Questions(const TfKelvane& window) {
    return Box(window, QStringLiteral("edQuestions")).text().toInt();
}

int CorrectAnswers(const TfKelvane& window) {
    return Box(window, QStringLiteral("edCorrect")).text().toInt();
}

void Press(TfKelvane& window) {
    QTest::mouseClick(&StartButton(window), Qt::LeftButton);
}

#ifdef PHASORAMA_BENCH_XTEST
// Under X (QT_QPA_PLATFORM=xcb), the click is sent through the X server by XTest, as a
// student's mouse sends it, and the press ends when the server reports the button's repaint
// as damage to a client of its own, as a compositor would see it.
class XClicks {
public:
    XClicks() : display_(XOpenDisplay(nullptr)) {
        auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (display_ == nullptr || x11 == nullptr) {
            return;
        }
        int unused = 0;
        if (!XTestQueryExtension(display_, &unused, &unused, &unused, &unused) ||
            !XDamageQueryExtension(display_, &damageEvent_, &unused)) {
            qFatal("the X server has no XTest or no Damage");
        }
        onX_ = true;
    }
    ~XClicks() {
        stop_ = true;
        if (watcher_.joinable()) {
            watcher_.join();
        }
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }
    XClicks(const XClicks&) = delete;
    XClicks& operator=(const XClicks&) = delete;

    bool onX() const { return onX_; }

    // The seconds from the click on the button to the server's report of its repaint.
    double TimedClick(QWidget& button) {
        QWidget& window = *button.window();
        if (watched_ != window.winId()) {
            Watch(window.winId());
        }
        const QPoint corner = button.mapTo(&window, QPoint(0, 0));
        area_ = QRect(corner, button.size());
        // The pointer comes to rest on the button first, so that its hover look is drawn
        // before the clock starts.
        const QPoint centre = button.mapToGlobal(button.rect().center());
        XTestFakeMotionEvent(clickDisplay(), -1, centre.x(), centre.y(), CurrentTime);
        XSync(clickDisplay(), False);
        const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        while (std::chrono::steady_clock::now() < settle) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        // The watcher drains what the server reported before, then waits for this click.
        reported_ = false;
        armed_ = false;
        drain_ = true;
        while (drain_) {
            std::this_thread::yield();
        }
        clicked_ = std::chrono::steady_clock::now();
        armed_ = true;
        XTestFakeButtonEvent(clickDisplay(), 1, True, CurrentTime);
        XTestFakeButtonEvent(clickDisplay(), 1, False, CurrentTime);
        XFlush(clickDisplay());
        const auto limit = clicked_ + std::chrono::seconds(5);
        while (!reported_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (std::chrono::steady_clock::now() > limit) {
                qFatal("the click through X brought no repaint of the button");
            }
        }
        // Whatever the press queued behind the repaint is done before the next press.
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(repainted_ - clicked_).count();
    }

private:
    // The clicks go through a connection of their own; the watcher owns display_.
    Display* clickDisplay() {
        if (clicks_ == nullptr) {
            clicks_ = XOpenDisplay(nullptr);
        }
        return clicks_;
    }

    void Watch(unsigned long window) {
        stop_ = true;
        if (watcher_.joinable()) {
            watcher_.join();
        }
        stop_ = false;
        watched_ = window;
        XDamageCreate(display_, window, XDamageReportRawRectangles);
        XSync(display_, False);
        watcher_ = std::thread([this] { Run(); });
    }

    void Run() {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        while (!stop_) {
            if (drain_) {
                XSync(display_, False);
                while (XPending(display_) > 0) {
                    XEvent event;
                    XNextEvent(display_, &event);
                }
                drain_ = false;
            }
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != damageEvent_ + XDamageNotify || !armed_ || reported_) {
                    continue;
                }
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const QRect damaged(damage.area.x, damage.area.y, damage.area.width,
                                    damage.area.height);
                if (damaged.intersects(area_)) {
                    repainted_ = std::chrono::steady_clock::now();
                    reported_ = true;
                }
            }
            poll(&connection, 1, 1);
        }
    }

    Display* display_;
    Display* clicks_ = nullptr;
    bool onX_ = false;
    int damageEvent_ = 0;
    unsigned long watched_ = 0;
    std::thread watcher_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> drain_{false};
    std::atomic<bool> armed_{false};
    std::atomic<bool> reported_{false};
    // Written before armed_ or reported_ is set, read after it is seen.
    QRect area_;
    std::chrono::steady_clock::time_point clicked_;
    std::chrono::steady_clock::time_point repainted_;
};
#endif

// The seconds one press takes, including the repaint Qt has queued for it.
double TimedPress(TfKelvane& window) {
#ifdef PHASORAMA_BENCH_XTEST
    static XClicks x;
    if (x.onX()) {
        return x.TimedClick(StartButton(window));
    }
#endif
    const auto start = std::chrono::steady_clock::now();
    Press(window);
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void EnterRightAnswers(TfKelvane& window) {
    const Exercise& exercise = window.exercise();
    const NumberFormat format = NumberFormatOf();
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            Box(window, QStringLiteral("ed") + Name(QuantityName(q)))
                .setText(QString::fromStdString(FormatResult(exercise.solution[q], format)));
        }
    }
    window.findChild<QComboBox*>(QStringLiteral("cobP"))
        ->setCurrentIndex(static_cast<int>(exercise.phase));
}

// Which extra windows are open beside the main one: the phasor and statistics windows follow
// every press, so they are part of what the student waits for; the help window only shares
// the screen.
enum class Extras { Closed, Statistics, All };

// A shown window with the first exercise in place, ready for a Check press.
class Window {
public:
    explicit Window(Extras extras) : window_(kSeed) {
        window_.SetHelpWindow(help_);
        window_.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&window_));
        if (extras == Extras::All) {
            window_.findChild<QAction*>(QStringLiteral("mOptionsPhasors"))->trigger();
            window_.findChild<QAction*>(QStringLiteral("mHelpElectronics"))->trigger();
            static_cast<void>(QTest::qWaitForWindowExposed(window_.phasorWindow()));
            static_cast<void>(QTest::qWaitForWindowExposed(&help_));
        }
        if (extras != Extras::Closed) {
            window_.findChild<QAction*>(QStringLiteral("mTestStatistics"))->trigger();
            static_cast<void>(QTest::qWaitForWindowExposed(window_.statisticsWindow()));
        }
        QCoreApplication::processEvents();
    }

    TfKelvane& operator*() { return window_; }

private:
    TfHelp help_;
    TfKelvane window_;
};

void Report(benchmark::State& state, std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&seconds](double fraction) {
        const auto index = static_cast<std::size_t>(
            std::ceil(fraction * static_cast<double>(seconds.size())) - 1.0);
        return seconds[std::min(index, seconds.size() - 1)] * 1e3;
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = seconds.back() * 1e3;
}

// Set by a press that did not do what its benchmark's name says; the run then fails.
bool pressFailed = false;

// Runs kPresses timed presses; before each, `prepare` brings the window to the press to time
// (untimed), and after it `verify` says whether the press did what it should.
template <typename Prepare, typename Verify>
void TimePresses(benchmark::State& state, Extras extras, Prepare prepare, Verify verify) {
    Window window(extras);
    std::vector<double> seconds;
    seconds.reserve(kPresses);
    for (auto _ : state) {
        prepare(*window);
        const double taken = TimedPress(*window);
        if (!verify(*window)) {
            state.SkipWithError("the press did not do what it should");
            pressFailed = true;
            return;
        }
        state.SetIterationTime(taken);
        seconds.push_back(taken);
    }
    Report(state, std::move(seconds));
}

// Brings a checked or viewed exercise back to a fresh one, ready for Check.
void NextExercise(TfKelvane& window) {
    if (StartButton(window).text() != kCheck) {
        Press(window);
    }
}

void CheckRight(benchmark::State& state, Extras extras) {
    int correct = 0;
    TimePresses(
        state, extras,
        [&correct](TfKelvane& window) {
            NextExercise(window);
            EnterRightAnswers(window);
            correct = CorrectAnswers(window);
        },
        [&correct](const TfKelvane& window) { return CorrectAnswers(window) == correct + 1; });
}

// Every box left empty: the check corrects them all in red.
void CheckWrong(benchmark::State& state, Extras extras) {
    int questions = 0;
    TimePresses(
        state, extras,
        [&questions](TfKelvane& window) {
            NextExercise(window);
            questions = Questions(window);
        },
        [&questions](const TfKelvane& window) {
            return Questions(window) == questions + 1 && StartButton(window).text() == kNext;
        });
}

// Draws a new exercise and loads its diagram, after a checked one.
void Next(benchmark::State& state, Extras extras) {
    TimePresses(
        state, extras,
        [](TfKelvane& window) {
            if (StartButton(window).text() == kCheck) {
                Press(window);
            }
        },
        [](const TfKelvane& window) { return StartButton(window).text() == kCheck; });
}

QAction& ViewMode(const TfKelvane& window) {
    return *window.findChild<QAction*>(QStringLiteral("mOptionsView"));
}

// The text an asked box must show once the whole solution is shown.
QString SolutionText(const TfKelvane& window, Quantity q) {
    if (q == Quantity::VS) {
        return QString::fromStdString(window.exercise().supplyText);
    }
    return QString::fromStdString(
        FormatResult(DisplayedSolution(window.exercise())[q], NumberFormatOf()));
}

// Shows the whole solution of an exercise that waited for Check when view mode was switched
// on, which turned its Check into View.
void View(benchmark::State& state, Extras extras) {
    Quantity asked = Quantity::VS;
    TimePresses(
        state, extras,
        [&asked](TfKelvane& window) {
            if (ViewMode(window).isChecked()) {
                ViewMode(window).trigger();
            }
            NextExercise(window);
            ViewMode(window).trigger();
            asked = FirstAskedQuantity(window.exercise());
            if (StartButton(window).text() != kView ||
                !Box(window, QStringLiteral("ed") + Name(QuantityName(asked))).text().isEmpty()) {
                qFatal("view mode did not turn the waiting Check into View");
            }
        },
        [&asked](const TfKelvane& window) {
            return StartButton(window).text() == kNext &&
                   Box(window, QStringLiteral("ed") + Name(QuantityName(asked))).text() ==
                       SolutionText(window, asked);
        });
}

// The phasor diagram of a checked exercise drawn whole, at the size a low strip below the main
// window gives it: what each press costs the phasor window before it reaches the screen.
void PaintPhasorDiagram(benchmark::State& state) {
    TfKelvane window(kSeed);
    EnterRightAnswers(window);
    Press(window);
    const PhasorScene scene = SceneOf(window.exercise(), true, std::nullopt);
    QImage image(1100, 457, QImage::Format_ARGB32_Premultiplied);
    const QPalette palette;
    const NumberFormat format = NumberFormatOf();
    for (auto _ : state) {
        QPainter painter(&image);
        benchmark::DoNotOptimize(PaintPhasors(painter, image.rect(), scene, palette, format));
    }
}

void Register(const std::string& name, void (*benchmark)(benchmark::State&, Extras)) {
    for (const Extras extras : {Extras::Closed, Extras::Statistics, Extras::All}) {
        const std::string full = extras == Extras::All          ? name + "/WindowsOpen"
                                 : extras == Extras::Statistics ? name + "/StatisticsOpen"
                                                                : name;
        benchmark::RegisterBenchmark(full.c_str(), benchmark, extras)
            ->Iterations(kPresses)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The shipped files, as the program reads them from its working directory.
    if (!QDir::setCurrent(QStringLiteral(PHASORAMA_DATA_DIR))) {
        qFatal("cannot enter the data folder %s", PHASORAMA_DATA_DIR);
    }
    benchmark::RegisterBenchmark("Paint/PhasorDiagram", PaintPhasorDiagram)
        ->Unit(benchmark::kMillisecond);
    Register("Press/CheckRight", CheckRight);
    Register("Press/CheckWrong", CheckWrong);
    Register("Press/Next", Next);
    Register("Press/View", View);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return pressFailed ? 1 : 0;
}
