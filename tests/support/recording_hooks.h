#pragma once

#include "arena/arena.h"

#include <string>
#include <vector>

namespace vorlath::test {

// Records what SetCell reaches outside the grid, in order, and applies the
// modified rule the way the document does.
class RecordingHooks : public ArenaHooks {
  public:
    struct Event {
        enum Kind { MarkModified, PillarText, ReviveText, Draw } kind;
        std::string text;
        int column = 0;
        int row = 0;
        bool operator==(const Event&) const = default;
    };

    void MarkModified() override {
        events.push_back({Event::MarkModified, {}, 0, 0});
        if (!modified) {
            modified = true;
            fileStatus = "Status: MODIFIED";
        }
    }
    void SetPillarWarningText(std::string_view text) override {
        pillarWarning = text;
        events.push_back({Event::PillarText, std::string(text), 0, 0});
    }
    void SetReviveWarningText(std::string_view text) override {
        reviveWarning = text;
        events.push_back({Event::ReviveText, std::string(text), 0, 0});
    }
    void DrawCell(int column, int row) override {
        events.push_back({Event::Draw, {}, column, row});
        ++draws;
    }

    std::vector<Event> DrawnCells() const {
        std::vector<Event> cells;
        for (const auto& event : events)
            if (event.kind == Event::Draw)
                cells.push_back(event);
        return cells;
    }
    void Clear() {
        events.clear();
        draws = 0;
    }

    std::vector<Event> events;
    int draws = 0;
    bool modified = false;
    std::string fileStatus = "Status: NEW";
    std::string pillarWarning = "    ";
    std::string reviveWarning;
};

inline RecordingHooks::Event Drawn(int column, int row) {
    return {RecordingHooks::Event::Draw, {}, column, row};
}

} // namespace vorlath::test
