// Whole-arena commands of the main window, drawing and repaint included, each
// compared with filling the 650 x 650 arena bitmap once in the same run.
#include "document/arena_editor.h"
#include "document/format/arena_code.h"
#include "document/format/arena_record.h"
#include "document/kept_work.h"
#include "gamelink/platform/fake/fake_game_keyboard.h"
#include "ui/Vorlath_Code.h"
#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/vorlath_application.h"

#include "fill_timing.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace vorlath::bench {
namespace {

std::unique_ptr<TMainForm> ShownForm() {
    auto form = std::make_unique<TMainForm>(platform::FakeGameKeyboard());
    form->show();
    QCoreApplication::processEvents();
    return form;
}

// Runs command once per iteration and the event loop after it (the repaint).
// Each iteration also times one bitmap fill right before, so that a busy
// machine slows both alike; the figures are medians over the iterations of
// the command's time as a multiple of that fill, with and without the repaint,
// and the repaints of the arena per command. prepare, when given, runs untimed
// before each iteration, its repaint included.
void MeasureCommand(benchmark::State& state, TMainForm& form,
                    const std::function<void(int)>& command,
                    const std::function<void(int)>& prepare = {}, int fillSide = 650) {
    BitmapFill fill(fillSide);
    std::vector<double> withRepaint;
    std::vector<double> commandOnly;
    std::vector<double> fillTimes;
    const int paintsBefore = form.MainImage->PaintCount();
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (prepare) {
            prepare(iteration);
            QCoreApplication::processEvents();
        }
        const double fillSeconds = Seconds(fill.Time());
        state.ResumeTiming();
        const auto start = Clock::now();
        command(iteration++);
        const auto commandDone = Clock::now();
        QCoreApplication::processEvents();
        const auto repainted = Clock::now();
        fillTimes.push_back(fillSeconds);
        withRepaint.push_back(Seconds(repainted - start) / fillSeconds);
        commandOnly.push_back(Seconds(commandDone - start) / fillSeconds);
    }
    state.counters["fill_ms"] = Median(fillTimes) * 1e3;
    state.counters["x_fill"] = Median(withRepaint);
    state.counters["cmd_x_fill"] = Median(commandOnly);
    state.counters["repaints"] = static_cast<double>(form.MainImage->PaintCount() - paintsBefore) /
                                 static_cast<double>(state.iterations()) / (prepare ? 2 : 1);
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

// Fill All with type selected, and Reset in between, so that every Fill All
// changes every cell.
void MeasureFillAll(benchmark::State& state, CellType type) {
    auto form = ShownForm();
    form->SwatchClick(type);
    MeasureCommand(state, *form, [&form](int i) {
        if (i % 2)
            form->Menu_Reset->trigger();
        else
            form->Menu_Fill->trigger();
    });
}

void BM_FillAll(benchmark::State& state) {
    MeasureFillAll(state, Platform);
}
BENCHMARK(BM_FillAll);

// The pillar warning's text changes with every command as well.
void BM_FillAllWithPillars(benchmark::State& state) {
    MeasureFillAll(state, LavaPillar);
}
BENCHMARK(BM_FillAllWithPillars);

void BM_BordersRedraw(benchmark::State& state) {
    auto form = ShownForm();
    form->SwatchClick(LavaPillar);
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
    form->SwatchClick(Revive);
    form->Menu_Fill->trigger();
    form->SaveArena(first);
    form->SwatchClick(Ice);
    form->Menu_Fill->trigger();
    form->SaveArena(second);
    MeasureCommand(state, *form, [&](int i) { form->LoadArena(i % 2 ? second : first); });
}
BENCHMARK(BM_LoadWholeArena);

// A file of single cells of random types side by side, saved through the
// window and given a new code: the most detailed arena a file can hold.
void SaveDetailedArena(TMainForm& form, const QString& path, unsigned seed) {
    form.SaveArena(path);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    QByteArray bytes = file.readAll();
    std::mt19937 random(seed);
    for (int i = 0; i < CodeLength; ++i)
        bytes[static_cast<qsizetype>(record_layout::CodeAreaOffset) + i] = static_cast<char>(
            32 + 10 * static_cast<int>(random() % 7) + static_cast<int>(random() % 7));
    file.seek(0);
    file.write(bytes);
}

// Loads of two detailed arenas, each cell of a type of its own draw: the
// repaint copies every cell on its own.
void BM_LoadDetailedArena(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = ShownForm();
    const QString first = folder.filePath("first.vrl");
    const QString second = folder.filePath("second.vrl");
    SaveDetailedArena(*form, first, 1);
    SaveDetailedArena(*form, second, 2);
    MeasureCommand(state, *form, [&](int i) { form->LoadArena(i % 2 ? second : first); });
}
BENCHMARK(BM_LoadDetailedArena);

// One drag step of a size-15 brush, one cell further than the last: sweeps
// right painting the selected type and back left painting Lava, so that every
// step changes the column of cells it reaches and repaints the rest. In a
// stroke, a release ends it every 50 steps, so that the steps merge into one
// undo step as a user's drag does.
void MeasureDragSteps(benchmark::State& state, bool inStroke) {
    auto form = ShownForm();
    form->Track_BrushSize->setValue(15);
    constexpr int Steps = 50;
    MeasureCommand(state, *form, [&form, inStroke](int i) {
        const int pass = i / Steps;
        const int step = i % Steps;
        const bool right = pass % 2 == 0;
        if (inStroke && step == 0) {
            form->MainImageStrokeEnd();
            form->MainImageStrokeBegin();
        }
        const int x = 75 + 10 * (right ? step : Steps - 1 - step);
        form->MainImageMouseMove(right ? Qt::LeftButton : Qt::RightButton, x, 325);
    });
}

void BM_DragStepBrush15(benchmark::State& state) {
    MeasureDragSteps(state, false);
}
BENCHMARK(BM_DragStepBrush15);

// The repaint of the whole arena image alone, the part every command above shares.
void BM_RepaintArena(benchmark::State& state) {
    auto form = ShownForm();
    MeasureCommand(state, *form, [&form](int) { form->MainImage->update(); });
}
BENCHMARK(BM_RepaintArena);

void BM_RepaintDetailedArena(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = ShownForm();
    SaveDetailedArena(*form, folder.filePath("detailed.vrl"), 1);
    form->LoadArena(folder.filePath("detailed.vrl"));
    MeasureCommand(state, *form, [&form](int) { form->MainImage->update(); });
}
BENCHMARK(BM_RepaintDetailedArena);

// Placing a held stamp of the whole detailed arena through the window: the
// press, the cells set as one undo step, and the repaint. The stamp lands one
// column further right every other time, so that most cells change.
void BM_PlaceWholeStampThroughWindow(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = ShownForm();
    SaveDetailedArena(*form, folder.filePath("detailed.vrl"), 1);
    form->LoadArena(folder.filePath("detailed.vrl"));
    form->Menu_SelectAll->trigger();
    form->Menu_Copy->trigger();
    form->Menu_Paste->trigger();
    if (!form->Menu_FlipLeftRight->isEnabled()) {
        state.SkipWithError("no stamp is held");
        return;
    }
    MeasureCommand(state, *form, [&form](int i) {
        const int x = i % 2 == 0 ? 5 : 15;
        form->MainImageStrokeBegin();
        form->MainImageMouseDown(Qt::LeftButton, x, 5);
        form->MainImageStrokeEnd();
    });
}
BENCHMARK(BM_PlaceWholeStampThroughWindow);

// The whole detailed arena at 200 %, against a fill of a bitmap of its size.
void BM_RepaintZoomed200(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = ShownForm();
    SaveDetailedArena(*form, folder.filePath("detailed.vrl"), 1);
    form->LoadArena(folder.filePath("detailed.vrl"));
    form->resize(1800, 1500);
    QCoreApplication::processEvents();
    form->MainImage->SetZoom(200, QPoint(0, 0));
    const int side = form->MainImage->ShownSide(200);
    if (form->MainImage->width() < side || form->MainImage->height() < side) {
        state.SkipWithError("the screen cannot hold the arena at 200 %");
        return;
    }
    QCoreApplication::processEvents();
    MeasureCommand(
        state, *form, [&form](int) { form->MainImage->update(); }, {},
        static_cast<int>(side * form->MainImage->devicePixelRatioF()));
}
BENCHMARK(BM_RepaintZoomed200);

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

// Undo or redo of a whole-arena command done by setup: each iteration takes the
// step back (or forth) once; the other direction runs untimed before it.
void MeasureUndoRedo(benchmark::State& state, const std::function<void(TMainForm&)>& setup,
                     bool undo) {
    QTemporaryDir folder;
    const QString startDir = QDir::currentPath();
    QDir::setCurrent(folder.path());
    auto form = ShownForm();
    setup(*form);
    QAction* timed = undo ? form->Menu_Undo : form->Menu_Redo;
    QAction* untimed = undo ? form->Menu_Redo : form->Menu_Undo;
    MeasureCommand(
        state, *form, [timed](int) { timed->trigger(); }, [untimed](int) { untimed->trigger(); });
    QDir::setCurrent(startDir);
}

void FillAll(TMainForm& form) {
    form.Menu_Fill->trigger();
}
void FillAllWithPillars(TMainForm& form) {
    form.SwatchClick(LavaPillar);
    form.Menu_Fill->trigger();
}
void Reset(TMainForm& form) {
    form.Menu_Fill->trigger();
    form.Menu_Reset->trigger();
}
void FloodFillWholeArena(TMainForm& form) {
    form.Radio_Flood->click();
    form.MainImageMouseDown(Qt::LeftButton, 325, 325);
}
void New(TMainForm& form) {
    form.Menu_Fill->trigger();
    form.Menu_New->trigger();
}
// A file of Revive cells over an arena of Lava (the current folder is the
// benchmark's own).
void Load(TMainForm& form) {
    form.SwatchClick(Revive);
    form.Menu_Fill->trigger();
    form.SaveArena("revive.vrl");
    form.Menu_New->trigger();
    form.LoadArena("revive.vrl");
}

#define VORLATH_UNDO_REDO_BENCHMARKS(command)                                                      \
    void BM_Undo##command(benchmark::State& state) {                                               \
        MeasureUndoRedo(state, command, true);                                                     \
    }                                                                                              \
    BENCHMARK(BM_Undo##command);                                                                   \
    void BM_Redo##command(benchmark::State& state) {                                               \
        MeasureUndoRedo(state, command, false);                                                    \
    }                                                                                              \
    BENCHMARK(BM_Redo##command)

VORLATH_UNDO_REDO_BENCHMARKS(FillAll);
VORLATH_UNDO_REDO_BENCHMARKS(FillAllWithPillars);
VORLATH_UNDO_REDO_BENCHMARKS(Reset);
VORLATH_UNDO_REDO_BENCHMARKS(FloodFillWholeArena);
VORLATH_UNDO_REDO_BENCHMARKS(New);
VORLATH_UNDO_REDO_BENCHMARKS(Load);

// Recording the steps for undo: a drag step as BM_DragStepBrush15, in a stroke.
void BM_DragStepBrush15InStroke(benchmark::State& state) {
    MeasureDragSteps(state, true);
}
BENCHMARK(BM_DragStepBrush15InStroke);

// One step of a shape's drag through the window: the pointer one cell further
// along the diagonal with the left button held, the shape's cells worked out
// with the brush and the mirrors, and the see-through preview shown and
// repainted. The box grows from 1 to 50 cells a side and starts again.
void MeasureShapePreview(benchmark::State& state, QRadioButton* TMainForm::*tool, int size,
                         bool fourWay) {
    auto form = ShownForm();
    (form.get()->*tool)->click();
    form->Track_BrushSize->setValue(size);
    if (fourWay) {
        form->Menu_MirrorLeftRight->trigger();
        form->Menu_MirrorTopBottom->trigger();
    }
    form->MainImageStrokeBegin();
    form->MainImageMouseDown(Qt::LeftButton, 75, 575);
    constexpr int Steps = 50;
    MeasureCommand(state, *form, [&form](int i) {
        const int step = i % Steps;
        form->MainImageMouseMove(Qt::LeftButton, 75 + 10 * step, 575 - 10 * step);
    });
    form->MainImageStrokeEnd();
}

void BM_ShapePreviewStepFilledEllipse(benchmark::State& state) {
    MeasureShapePreview(state, &TMainForm::Radio_FilledEllipse, 1, false);
}
BENCHMARK(BM_ShapePreviewStepFilledEllipse);

void BM_ShapePreviewStepRectangleBrush15FourWay(benchmark::State& state) {
    MeasureShapePreview(state, &TMainForm::Radio_Rectangle, 15, true);
}
BENCHMARK(BM_ShapePreviewStepRectangleBrush15FourWay);

// One move of the pointer through the window with no button down: the
// outline of what a press would paint follows it, one cell to the right and
// back, and the position read-out changes.
void MeasureBrushOutline(benchmark::State& state, int size, bool fourWay) {
    auto form = ShownForm();
    form->Track_BrushSize->setValue(size);
    if (fourWay) {
        form->Menu_MirrorLeftRight->trigger();
        form->Menu_MirrorTopBottom->trigger();
    }
    constexpr int Steps = 50;
    MeasureCommand(state, *form, [&form](int i) {
        const int pass = i / Steps;
        const int step = i % Steps;
        const int x = 75 + 10 * (pass % 2 == 0 ? step : Steps - 1 - step);
        form->MainImageMouseMove(Qt::NoButton, x, 325);
    });
}

void BM_BrushOutlineMoveBrush1(benchmark::State& state) {
    MeasureBrushOutline(state, 1, false);
}
BENCHMARK(BM_BrushOutlineMoveBrush1);

void BM_BrushOutlineMoveBrush15(benchmark::State& state) {
    MeasureBrushOutline(state, 15, false);
}
BENCHMARK(BM_BrushOutlineMoveBrush15);

void BM_BrushOutlineMoveBrush15FourWay(benchmark::State& state) {
    MeasureBrushOutline(state, 15, true);
}
BENCHMARK(BM_BrushOutlineMoveBrush15FourWay);

// What keeping unsaved work costs the GUI thread: taking the copy (the grid,
// the record, the description, the path and the status) of the most detailed
// arena with a description, against one drag step as BM_DragStepBrush15, both
// timed in each iteration. copy_pct is the copy's median as a share of the
// step's; making the record, encoding and writing the file run on a thread
// of its own.
void BM_KeptCopyShareOfDragStep(benchmark::State& state) {
    auto form = ShownForm();
    form->Track_BrushSize->setValue(15);
    ArenaEditor editor;
    editor.New();
    std::mt19937 random(1);
    for (int column = 0; column < GridSize; ++column)
        for (int row = 0; row < GridSize; ++row)
            editor.EditableArena().SetCell(column, row,
                                           static_cast<CellType>(random() % TerrainTypeCount));
    editor.ChangeDescription(QStringLiteral("fifty characters of description, \u00E9 and more!!"));
    std::vector<double> steps;
    std::vector<double> copies;
    constexpr int Steps = 50;
    int i = 0;
    for (auto _ : state) {
        const int pass = i / Steps;
        const int step = i % Steps;
        const bool right = pass % 2 == 0;
        const int x = 75 + 10 * (right ? step : Steps - 1 - step);
        ++i;
        const auto start = Clock::now();
        form->MainImageMouseMove(right ? Qt::LeftButton : Qt::RightButton, x, 325);
        QCoreApplication::processEvents();
        const auto stepped = Clock::now();
        const WorkCopy kept = CopyOfWork(editor, 0);
        benchmark::DoNotOptimize(kept.Grid.data());
        const auto copied = Clock::now();
        steps.push_back(Seconds(stepped - start));
        copies.push_back(Seconds(copied - stepped));
    }
    const double step = Median(steps);
    const double copy = Median(copies);
    state.counters["step_us"] = step * 1e6;
    state.counters["copy_us"] = copy * 1e6;
    state.counters["copy_pct"] = step > 0 ? 100 * copy / step : 0;
}
BENCHMARK(BM_KeptCopyShareOfDragStep);

} // namespace
} // namespace vorlath::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows keep their unsaved work and settings here, not in the user's folders.
    QTemporaryDir dataFolders;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolders.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dataFolders.filePath("config")));
    vorlath::VorlathApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
