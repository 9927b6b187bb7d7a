#pragma once

#include "arena/arena.h"
#include "document/document.h"

#include <QString>

#include <optional>
#include <vector>

namespace vorlath::test {

// The main window as the document sees it: labels, memo, style lists and
// dialogs, with the arena's modified rule and the memo's change handler
// forwarded to the document as the window forwards them.
class FakeWindow : public ArenaHooks, public DocumentView {
  public:
    static constexpr int TerrainItems = 6;
    static constexpr int PillarItems = 4;

    void MarkModified() override { document->MarkModified(); }
    void ArenaChanged(const ChangeSet& changes) override { changedCells += changes.Size(); }

    std::optional<QString> ExecuteOpenDialog(const FileDialogSettings& settings) override {
        openDialogs.push_back(settings);
        return dialogAnswer;
    }
    std::optional<QString> ExecuteSaveDialog(const FileDialogSettings& settings) override {
        saveDialogs.push_back(settings);
        return dialogAnswer;
    }
    void ShowMessage(const QString& text) override { messages.push_back(text); }
    void SetFileNameText(const QString& text) override { fileName = text; }
    void SetFileStatusText(const QString& text) override { fileStatus = text; }
    QString DescriptionText() const override { return memo; }
    void SetDescriptionText(const QString& text) override {
        if (text == memo)
            return;
        memo = text;
        document->Memo_DescriptionChange();
    }
    void ClearDescription() override { SetDescriptionText({}); }
    void SelectTerrainStyle(int index) override { terrainItem = ItemOf(index, TerrainItems); }
    void SelectPillarStyle(int index) override { pillarItem = ItemOf(index, PillarItems); }

    Document* document = nullptr;
    std::optional<QString> dialogAnswer;
    std::vector<FileDialogSettings> openDialogs;
    std::vector<FileDialogSettings> saveDialogs;
    std::vector<QString> messages;
    QString fileName = "File: <new file>";
    QString fileStatus = "Status: NEW";
    QString memo;
    int terrainItem = 0;
    int pillarItem = 0;
    int changedCells = 0;

  private:
    static int ItemOf(int index, int items) { return index >= 0 && index < items ? index : -1; }
};

} // namespace vorlath::test
