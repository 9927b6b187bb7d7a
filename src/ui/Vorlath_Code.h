#pragma once

#include "arena/arena.h"
#include "arena/pointer_input.h"
#include "arena/pointer_tools.h"
#include "arena/select_tool.h"
#include "arena/view/cell_pictures.h"
#include "document/document.h"
#include "document/document_listener.h"
#include "document/edit_history.h"
#include "document/format/arena_code.h"
#include "gamelink/chat_transfer.h"
#include "gamelink/platform/system_game_keyboard.h"
#include "ui/exception_report.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace vorlath {

class ArenaImage;
class CaptionLabel;
class DescriptionMemo;
class FramedPanel;
class RecoveryKeeper;

// The main window. It owns all of the editor's state for the life of the
// process and wires the events of its controls to the editor's logic; every
// handler is the boundary at which an escaping exception is shown to the user.
class TMainForm : public QMainWindow, private ArenaHooks, private TransferWindow {
  public:
    // Creates the controls, sets up the state, takes the F2 hot key of the
    // given keyboard and runs FormCreate. The window is not shown yet.
    explicit TMainForm(platform::GameKeyboard gameKeyboard, QWidget* parent = nullptr);
    ~TMainForm() override;

    // False when the F2 hot key could not be taken: the program must end
    // without showing the window.
    bool StartedUp() const { return HotKeyRegistered_; }

    // Controls, named as in the layout.
    ArenaImage* MainImage;
    CaptionLabel* Label1;
    CaptionLabel* Img_Lava;
    CaptionLabel* Img_LavaPillar;
    CaptionLabel* Img_Platform;
    CaptionLabel* Img_PlatformPillar;
    CaptionLabel* Img_Revive;
    CaptionLabel* Img_Ice;
    CaptionLabel* Img_Special;
    CaptionLabel* Label_Lava;
    CaptionLabel* Label_LavaPillar;
    CaptionLabel* Label_Platform;
    CaptionLabel* Label_PlatformPillar;
    CaptionLabel* Label_Revive;
    CaptionLabel* Label_Ice;
    CaptionLabel* Label_Special;
    CaptionLabel* Label_TerrainStyle;
    QComboBox* Combo_TerrainStyle;
    CaptionLabel* Label_PillarStyle;
    QComboBox* Combo_PillarStyle;
    CaptionLabel* Label_BrushSize;
    QSlider* Track_BrushSize;
    QRadioButton* Radio_Brush;
    QRadioButton* Radio_Flood;
    // The tools beyond the layout's two, chosen as Brush and Flood fill are.
    QRadioButton* Radio_Select;
    QRadioButton* Radio_Line;
    QRadioButton* Radio_Rectangle;
    QRadioButton* Radio_FilledRectangle;
    QRadioButton* Radio_Ellipse;
    QRadioButton* Radio_FilledEllipse;
    CaptionLabel* Label_HowToClick;
    CaptionLabel* Label_HowToClear;
    CaptionLabel* Label_Pos;
    CaptionLabel* Label_Description;
    DescriptionMemo* Memo_Description;
    FramedPanel* Panel1;
    QPushButton* Btn_Load;
    QPushButton* Btn_Save;
    QPushButton* Btn_SaveAs;
    CaptionLabel* Label_FileName;
    CaptionLabel* Label_FileStatus;
    CaptionLabel* Label_Status;
    CaptionLabel* Label2;
    QCheckBox* Check_Borders;
    CaptionLabel* Label_WarningR;
    CaptionLabel* Label_WarningP;
    QTimer* Timer_MsgDelay;
    // In place of MainImage while a transfer hides it: how far the transfer is.
    QLabel* Label_Progress;
    QMenuBar* MainMenu1;
    QMenu* Menu_File;
    QAction* Menu_New;
    QAction* Menu_Load;
    QAction* Menu_Save;
    QAction* Manu_Save;
    QMenu* Menu_Edit;
    QAction* Menu_Reset;
    QAction* Menu_Fill;
    QAction* Menu_Undo;
    QAction* Menu_Redo;
    QAction* Howtouse1;
    // Painting commands beyond the layout's: File ▸ Export image…, the two
    // mirror check items of Edit, and keys without a menu item.
    QAction* Menu_ExportImage;
    QAction* Menu_MirrorLeftRight;
    QAction* Menu_MirrorTopBottom;
    // Keeping work across runs: File ▸ Open Recent with its files and Clear
    // Recent Files, and File ▸ Restore Unsaved Arena.
    // Tools: one check item a tool, in step with the radio buttons.
    QMenu* Menu_Tools;
    QAction* Menu_ToolBrush;
    QAction* Menu_ToolFlood;
    QAction* Menu_ToolSelect;
    QAction* Menu_ToolLine;
    QAction* Menu_ToolRectangle;
    QAction* Menu_ToolFilledRectangle;
    QAction* Menu_ToolEllipse;
    QAction* Menu_ToolFilledEllipse;
    QMenu* Menu_OpenRecent;
    QAction* Menu_ClearRecent;
    QAction* Menu_RestoreUnsaved;
    // Pictures in and out: File ▸ Import image…, Edit ▸ Copy Image and Paste
    // Image as Arena.
    QAction* Menu_ImportImage;
    QAction* Menu_CopyImage;
    QAction* Menu_PasteImage;
    // The selection and stamps: Edit ▸ Copy, Cut, Paste, Delete, Select All,
    // and the flips and turns of a held stamp.
    QAction* Menu_Copy;
    QAction* Menu_Cut;
    QAction* Menu_Paste;
    QAction* Menu_Delete;
    QAction* Menu_SelectAll;
    QAction* Menu_FlipLeftRight;
    QAction* Menu_FlipTopBottom;
    QAction* Menu_TurnClockwise;
    QAction* Menu_TurnCounterClockwise;

    // Event handlers.
    void MainImageMouseDown(Qt::MouseButton button, int x, int y,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void MainImageMouseMove(Qt::MouseButtons buttons, int x, int y);
    // A press with no other button held, and the release of the last one.
    void MainImageStrokeBegin();
    void MainImageStrokeEnd();
    // A click on the swatch image or the label of a terrain type, or its key.
    void SwatchClick(CellType type);
    void Track_BrushSizeChange();
    void Radio_BrushClick();
    void Radio_FloodClick();
    void Combo_TerrainStyleChange();
    void Combo_PillarStyleChange();
    void Memo_DescriptionChange();
    void Check_BordersClick();
    void LoadAction();
    void Menu_SaveClick();
    void SaveAsAction();
    void Menu_NewClick();
    void Menu_ResetClick();
    void Menu_FillClick();
    void Menu_UndoClick();
    void Menu_RedoClick();
    void Howtouse1Click();
    void HotKeyPressed();
    void Menu_ExportImageClick();
    void Menu_MirrorClick();
    void Menu_RestoreUnsavedClick();
    void Menu_ClearRecentClick();
    void Menu_ImportImageClick();
    void Menu_CopyImageClick();
    void Menu_PasteImageClick();
    void Menu_CopyClick();
    void Menu_CutClick();
    void Menu_PasteClick();
    void Menu_DeleteClick();
    void Menu_SelectAllClick();
    void Menu_FlipLeftRightClick();
    void Menu_FlipTopBottomClick();
    void Menu_TurnClockwiseClick();
    void Menu_TurnCounterClockwiseClick();
    // Esc: drops the stamp and clears the selection.
    void EscapeKey();
    // A file of File ▸ Open Recent: loaded as Load would; one that no longer
    // opens is taken off the list.
    void OpenRecentFile(const QString& path);

    // Shows the window and then opens file in it as Load would: the program's
    // argument, loaded over the window so that a refusal has it behind.
    void ShowAndOpen(const std::optional<QString>& file);

    // Writes the document to path, or reads it from path, without a dialog;
    // failures are shown in a message box.
    void SaveArena(const QString& path);
    // True when the file was loaded.
    bool LoadArena(const QString& path);
    // A modal message box with an OK button.
    void ShowMessage(const QString& text);
    // Writes the arena image to path as a PNG file, without a dialog; a failure
    // is shown in a message box.
    void ExportImage(const QString& path);
    // Reads the picture in the file at path as the arena's cells, without a
    // dialog; a failure is shown in a message box.
    void ImportImage(const QString& path);
    void Timer_MsgDelayTimer();

    // Read by tests and measurements.
    const Arena& ArenaState() const { return Arena_; }
    const ArenaRecord& Record() const { return Document_.Record(); }
    const ImageGeometry& Geometry() const { return Geometry_; }
    CellType SelectedCellType() const { return SelectedType; }
    bool Borders() const { return BordersOn; }
    bool TransferRunning() const { return Transfer_->TransferRunning(); }
    // The labels that paint the background beneath them themselves.
    std::vector<CaptionLabel*> OpaqueLabels() const;

  protected:
    // A .vrl file dropped anywhere on the window is loaded as Load would load
    // it, a .png or .bmp file imported as Import image would; any other drop
    // is not taken.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Start-up, in the order the window is built.
    void CreateControls();
    void CreateMenus();
    void CreateHistoryCommands();
    void CreateTransferControls();
    void SetTabOrder();
    void ConnectEvents();
    void CreatePaintingCommands();
    void CreateToolCommands();
    void CreateKeys();
    bool RegisterHotKey();
    void CreateRecoveryCommands();
    void CreatePictureCommands();
    void CreateStampCommands();
    // Keeps unsaved work from now on; only a copy that took F2 does.
    void StartKeepingWork();
    void FormCreate();
    void FormDestroy();

    // TransferWindow: what the transfer to the game asks of the window.
    TransferContent EncodeArena() override;
    void SetImageVisible(bool visible) override;
    void ShowKeystrokesNotSent() override;
    bool IsOwnWindow(platform::WindowId window) override;
    void ShowTransferMessage(std::string_view text) override;
    void ShowProgress(std::string_view text) override;

    // The picture as the arena's cells, one step; one that is not square is
    // refused with a message.
    void TakeImageAsArena(const QImage& image);

    // The Select tool on the arena image. A press with it is its own (true);
    // a press with another tool may clear the selection.
    bool SelectToolPress(Qt::MouseButton button, int x, int y);
    void SelectToolMove(Qt::MouseButtons buttons, int x, int y);
    // The selection and the held stamp on screen, and the items that act on them.
    void ShowSelection();

    // Drawing.
    void DrawSwatches();
    void SelectCellType(CellType type);
    QColor WindowColour() const;

    // ArenaHooks: what the end of an arena operation reaches outside the grid.
    void MarkModified() override;
    void ArenaChanged(const ChangeSet& changes) override;
    // The two warning labels as the counts now ask.
    void ShowWarnings();

    // The document on the controls: the style lists, the memo and the two
    // status labels, as a New or a load leaves them.
    void ShowDocument();
    // The two status labels.
    void ShowDocumentStatus();
    void SaveArenaOrReport(const QString& path);
    // Runs command, New or a load, as one step that replaces the document; it
    // returns whether it did.
    bool ReplaceDocument(const std::function<bool()>& command);
    void TellDocumentListeners(void (DocumentListener::*event)());
    // A file loaded or saved goes to the top of File ▸ Open Recent.
    void FileUsed(const QString& path);
    void ShowRecentFiles();

    // What a pointer event paints with, read afresh at every event.
    PointerSettings CurrentPointerSettings() const;
    // The tool whose radio button is checked.
    EditTool ChosenTool() const;
    // The keys without a menu item (a type's key is a click on its swatch): a
    // brush size step.
    void BrushSizeKey(int step);
    // Back to the arena: when the memo has the keyboard, the window itself
    // takes it, so that the one-key commands and Ctrl+Z/Ctrl+Y act on the
    // arena again.
    void TakeKeyboardFromMemo();

    Arena Arena_{*this};
    Document Document_{Arena_};
    // The document's description that Memo_Description shows, and the memo's
    // text for it, which differs where the memo cannot show a character as
    // it is (a lone CR).
    QString MemoShownDescription_;
    QString MemoShownText_;
    EditHistory History_{Arena_, Document_};
    // What a transfer types, encoded when it starts.
    ArenaCodeBuffer TransferCode_{};
    bool BordersOn = true;
    ImageGeometry Geometry_;
    std::optional<CellPictures> Pictures_;
    // Label_WarningP shows the pillar warning; until it first does, the label
    // keeps its layout text.
    bool PillarWarningShown = false;
    CellType SelectedType = Platform;
    BrushSettings Brush_;
    PointerTools PointerTools_;
    SelectTool Stamps_;
    // The cell the held stamp's top-left cell follows; none off the image.
    std::optional<CellPos> StampPointer_;
    bool HotKeyRegistered_ = false;
    platform::GameKeyboard GameKeyboard_;
    std::unique_ptr<TransferTimer> TransferTimer_;
    std::unique_ptr<ChatTransfer> Transfer_;
    std::unique_ptr<RecoveryKeeper> Keeper_;
    std::vector<DocumentListener*> DocumentListeners_;
};

} // namespace vorlath
