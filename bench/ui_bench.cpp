// Whole-arena commands of the main window, drawing and repaint included, each
// compared with filling the 650 x 650 arena bitmap once in the same run.
#include "gamelink/platform/fake/fake_game_keyboard.h"
#include "ui/Vorlath_Code.h"
#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/vorlath_application.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace vorlath::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Median time of filling the arena bitmap once.
double BitmapFillSeconds() {
    static const double seconds = [] {
        QImage bitmap(650, 650, QImage::Format_RGB32);
        std::vector<double> times;
        for (int i = 0; i < 301; ++i) {
            const auto start = Clock::now();
            bitmap.fill(i % 2 ? Qt::black : Qt::white);
            benchmark::DoNotOptimize(bitmap.constBits());
            times.push_back(Seconds(Clock::now() - start));
        }
        std::nth_element(times.begin(), times.begin() + 150, times.end());
        return times[150];
    }();
    return seconds;
}

std::unique_ptr<TMainForm> ShownForm() {
    auto form = std::make_unique<TMainForm>(platform::FakeGameKeyboard());
    form->show();
    QCoreApplication::processEvents();
    return form;
}

// Runs command once per iteration and the event loop after it (the repaint),
// and reports the time as a multiple of one bitmap fill, with and without the
// repaint, and the repaints of the arena per command.
void MeasureCommand(benchmark::State& state, TMainForm& form,
                    const std::function<void(int)>& command) {
    Clock::duration commands{};
    Clock::duration repaints{};
    const int paintsBefore = form.MainImage->PaintCount();
    int iteration = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        command(iteration++);
        const auto commandDone = Clock::now();
        QCoreApplication::processEvents();
        commands += commandDone - start;
        repaints += Clock::now() - commandDone;
    }
    const auto perIteration = [&state](Clock::duration total) {
        return Seconds(total) / static_cast<double>(state.iterations()) / BitmapFillSeconds();
    };
    state.counters["fill_ms"] = BitmapFillSeconds() * 1e3;
    // The command with its repaint, and the command alone.
    state.counters["x_fill"] = perIteration(commands + repaints);
    state.counters["cmd_x_fill"] = perIteration(commands);
    state.counters["repaints"] = static_cast<double>(form.MainImage->PaintCount() - paintsBefore) /
                                 static_cast<double>(state.iterations());
}

void BM_BitmapFill(benchmark::State& state) {
    QImage bitmap(650, 650, QImage::Format_RGB32);
    int i = 0;
    for (auto _ : state) {
        bitmap.fill(++i % 2 ? Qt::black : Qt::white);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}
BENCHMARK(BM_BitmapFill);

void BM_FillAll(benchmark::State& state) {
    auto form = ShownForm();
    // Platform is selected; Reset in between makes every Fill All change every cell.
    MeasureCommand(state, *form, [&form](int i) {
        if (i % 2)
            form->Menu_Reset->trigger();
        else
            form->Menu_Fill->trigger();
    });
}
BENCHMARK(BM_FillAll);

// Every cell changes the pillar warning's text.
void BM_FillAllWithPillars(benchmark::State& state) {
    auto form = ShownForm();
    form->LavaPillarClick();
    MeasureCommand(state, *form, [&form](int i) {
        if (i % 2)
            form->Menu_Reset->trigger();
        else
            form->Menu_Fill->trigger();
    });
}
BENCHMARK(BM_FillAllWithPillars);

void BM_BordersRedraw(benchmark::State& state) {
    auto form = ShownForm();
    form->LavaPillarClick();
    form->Menu_Fill->trigger();
    MeasureCommand(state, *form, [&form](int) { form->Check_Borders->click(); });
}
BENCHMARK(BM_BordersRedraw);

// A press with the flood tool on an arena of one type: 8449 SetCell calls.
void BM_FloodFillWholeArena(benchmark::State& state) {
    auto form = ShownForm();
    form->Radio_Flood->click();
    MeasureCommand(state, *form, [&form](int i) {
        if (i % 2)
            form->MainImageMouseDown(Qt::RightButton, 325, 325);
        else
            form->MainImageMouseDown(Qt::LeftButton, 325, 325);
    });
}
BENCHMARK(BM_FloodFillWholeArena);

// Loads of two files whose arenas differ in every cell, with their styles and descriptions.
void BM_LoadWholeArena(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = ShownForm();
    const QString first = folder.filePath("first.vrl");
    const QString second = folder.filePath("second.vrl");
    form->ReviveClick();
    form->Menu_Fill->trigger();
    form->SaveArena(first);
    form->IceClick();
    form->Menu_Fill->trigger();
    form->SaveArena(second);
    MeasureCommand(state, *form, [&](int i) { form->LoadArena(i % 2 ? second : first); });
}
BENCHMARK(BM_LoadWholeArena);

// What the pillar warning would cost if every change went to the label at once.
void BM_LabelTextPerCell(benchmark::State& state) {
    auto form = ShownForm();
    MeasureCommand(state, *form, [&form](int) {
        for (int pillars = 16; pillars < 16 + CellTotal; ++pillars)
            form->Label_WarningP->SetCaption(
                QStringLiteral("Too many pillars (%1) can cause lag.").arg(pillars));
    });
}
BENCHMARK(BM_LabelTextPerCell);

} // namespace
} // namespace vorlath::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vorlath::VorlathApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
