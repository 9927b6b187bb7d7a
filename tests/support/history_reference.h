#pragma once

#include "arena/grid.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace vorlath::test {

// What the editor should show: each state kept whole. New and load begin a
// stretch that has one file and one description. A state is saved when its
// content (its own version and its stretch's description version) is what its
// file last got from a save or a load.
class Reference {
  public:
    using Version = std::pair<int, int>;
    struct Stretch {
        QString path;
        bool hasPath = false;
        QString description;
        int descriptionVersion = 0;
    };
    struct State {
        ArenaGrid grid;
        std::int32_t terrain = 0, pillar = 0;
        int stretch = 0;
        int version = 0;
    };

    // fileKey names the file a path reaches; by default the path itself.
    explicit Reference(
        std::size_t maxSteps,
        std::function<QString(const QString&)> fileKey = [](const QString& path) { return path; })
        : MaxSteps(maxSteps), FileKey(std::move(fileKey)) {}

    const State& Current() const { return States[At]; }
    const Stretch& CurrentStretch() const { return Stretches[Current().stretch]; }
    bool CanUndo() const { return At > 0; }
    bool CanRedo() const { return At + 1 < States.size(); }
    bool Modified() const {
        const Stretch& stretch = CurrentStretch();
        if (!stretch.hasPath)
            return true;
        const auto file = Files.find(FileKey(stretch.path));
        return file == Files.end() || file->second != ContentVersion();
    }

    void Start(const ArenaGrid& grid) {
        Stretches = {Stretch{{}, false, {}, Fresh()}};
        States = {State{grid, 0, 0, 0, Fresh()}};
        At = 0;
    }
    // An edit of cells or styles; one that changes nothing is no step.
    void Edit(const ArenaGrid& grid, std::int32_t terrain, std::int32_t pillar) {
        const State& current = Current();
        if (grid == current.grid && terrain == current.terrain && pillar == current.pillar)
            return;
        Push(State{grid, terrain, pillar, current.stretch, Fresh()});
    }
    void New(const ArenaGrid& grid) {
        Stretches.push_back(Stretch{{}, false, {}, Fresh()});
        Push(State{grid, 0, 0, static_cast<int>(Stretches.size()) - 1, Fresh()});
    }
    void Load(const ArenaGrid& grid, std::int32_t terrain, std::int32_t pillar, const QString& path,
              const QString& description) {
        // The file holds what it last got, or something of its own.
        const auto file = Files.find(FileKey(path));
        const Version version = file != Files.end() ? file->second : Version{Fresh(), Fresh()};
        Stretches.push_back(Stretch{path, true, description, version.second});
        Push(State{grid, terrain, pillar, static_cast<int>(Stretches.size()) - 1, version.first});
        Files[FileKey(path)] = version;
    }
    // A save makes the file hold this state alone: any other state with the
    // same content, kept from an earlier load of that file, is no longer
    // taken for what the file holds.
    void Save(const QString& path) {
        States[At].version = Fresh();
        Stretch& stretch = Stretches[Current().stretch];
        stretch.path = path;
        stretch.hasPath = true;
        Files[FileKey(path)] = ContentVersion();
    }
    void DescriptionChanged(const QString& text) {
        Stretch& stretch = Stretches[Current().stretch];
        stretch.description = text;
        stretch.descriptionVersion = Fresh();
    }
    // The history was dropped: only the state that stands now is kept.
    void DropHistory() {
        States = {States[At]};
        At = 0;
    }
    void Undo() {
        if (CanUndo())
            --At;
    }
    void Redo() {
        if (CanRedo())
            ++At;
    }

  private:
    Version ContentVersion() const {
        return {Current().version, CurrentStretch().descriptionVersion};
    }
    int Fresh() { return ++LastVersion; }
    void Push(State state) {
        States.resize(At + 1);
        States.push_back(std::move(state));
        if (States.size() > MaxSteps + 1)
            States.erase(States.begin());
        At = States.size() - 1;
    }

    std::size_t MaxSteps;
    std::function<QString(const QString&)> FileKey;
    std::vector<Stretch> Stretches;
    std::vector<State> States;
    std::size_t At = 0;
    std::map<QString, Version> Files;
    int LastVersion = 0;
};

} // namespace vorlath::test
