#pragma once

#include "arena/arena.h"
#include "arena/pointer_input.h"
#include "arena/select_tool.h"
#include "arena/view/cell_pictures.h"
#include "document/arena_editor.h"
#include "document/format/arena_code.h"
#include "gamelink/chat_transfer.h"
#include "gamelink/platform/system_game_keyboard.h"
#include "ui/exception_report.h"
#include "ui/main_form_layout_table.h"

#include <QMainWindow>
#include <QPoint>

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
class QScrollBar;
class QSlider;
class QTimer;

namespace vorlath {

class ArenaImage;
struct ArenaOverlay;
class CaptionLabel;
class DescriptionMemo;
class FramedPanel;
class RecoveryKeeper;

// The main window. It owns the editor for the life of the process: each handler
// reads its control, calls the editor and shows what the editor reports; every
// handler is the boundary at which an escaping exception is shown to the user.
class TMainForm : public QMainWindow, private EditorListener, private TransferWindow {
  public:
    // Creates the controls, sets up the state, takes the F2 hot key of the
    // given keyboard and runs FormCreate. The window is not shown yet.
    explicit TMainForm(platform::GameKeyboard gameKeyboard, QWidget* parent = nullptr);
    ~TMainForm() override;

    // False when the F2 hot key could not be taken: the program must end
    // without showing the window.
    bool StartedUp() const { return HotKeyRegistered_; }

    // The controls, each with its object name the same as its field's.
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
    // The arena's zoom, beside Check_Borders.
    CaptionLabel* Label_Zoom;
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
    // View: the zoom of the arena.
    QMenu* Menu_View;
    QAction* Menu_ZoomIn;
    QAction* Menu_ZoomOut;
    QAction* Menu_ActualSize;
    QAction* Menu_FitToWindow;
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
    void MainImageMouseMove(Qt::MouseButtons buttons, int x, int y,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The pointer has left the arena image.
    void MainImagePointerLeave();
    // Esc: drops the shape being dragged.
    void CancelShapeKey();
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
    // A file of File ▸ Open Recent: loaded as Load would; one that no longer
    // opens is taken off the list.
    void OpenRecentFile(const QString& path);

    // Shows the window and then opens file in it as Load would: the program's
    // argument, loaded over the window so that a refusal has it behind.
    void ShowAndOpen(const std::optional<QString>& file);

    // Sizes and places the window for the screen under the pointer, before
    // it is first shown: the size and zoom kept from the last run, or the
    // start-up size when the screen's available area holds it, otherwise the
    // largest zoom that fits; centred in that area.
    void PlaceAtStart();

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
    const Arena& ArenaState() const { return Editor_.Cells(); }
    const ArenaRecord& Record() const { return Editor_.Doc().Record(); }
    const ImageGeometry& Geometry() const { return Geometry_; }
    CellType SelectedCellType() const { return Editor_.SelectedType(); }
    bool Borders() const { return BordersOn; }
    bool TransferRunning() const { return Transfer_->TransferRunning(); }
    // The labels that paint the background beneath them themselves.
    std::vector<CaptionLabel*> OpaqueLabels() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A .vrl file dropped anywhere on the window is loaded as Load would load
    // it, a .png or .bmp file imported as Import image would; any other drop
    // is not taken.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Start-up, in the order the window is built.
    void CreateControls();
    // Moves the controls of the panel on the right and of the line under the
    // arena to the panels' origins in the client area.
    void PlacePanels(QPoint rightOrigin, QPoint belowOrigin, QPoint belowRightOrigin);
    // Gives the client area's room to the controls: the arena's view takes
    // what the panels leave.
    void ArrangeClient();
    void KeepStartClient();
    void CreateViewCommands();
    // The window's size and zoom, kept for the next run.
    void KeepWindowSettings() const;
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
    bool IsOwnWindow(platform::WindowId window) override;
    void ShowTransferMessage(TransferMessage message) override;
    void ShowProgress(TransferProgress progress) override;

    // The picture as the arena's cells, one step; one that is not square is
    // refused with a message.
    void TakeImageAsArena(const QImage& image);

    // The Select tool on the arena image. A press with it is its own (true);
    // a press with another tool may clear the selection.
    bool SelectToolPress(Qt::MouseButton button, int x, int y);
    void SelectToolMove(Qt::MouseButtons buttons, int x, int y);
    // The selection and the held stamp on screen, and the items that act on them.
    void ShowSelection();
    // The selection's dashed box and the held stamp, added to what
    // ShowPointerOverlay shows.
    void AddSelectionOverlay(ArenaOverlay& overlay) const;

    // Drawing.
    void DrawSwatches();
    // Lights the label of the type the editor paints with.
    void ShowSelectedType();
    QColor WindowColour() const;

    // EditorListener: what an operation of the editor changed, on the controls.
    void EditorChanged(const EditorReport& report) override;
    // The two warning labels as the counts now ask.
    void ShowWarnings(const EditorReport& report);

    // The document on the controls: the style lists, the memo and the two
    // status labels, as a New or a load leaves them.
    void ShowDocument();
    // The two status labels and the title.
    void ShowDocumentStatus(const DocumentStatus& status);
    void SaveArenaOrReport(const QString& path);
    // A file loaded or saved goes to the top of File ▸ Open Recent.
    void FileUsed(const QString& path);
    // The stored list, read afresh as the menu opens: other copies add to it.
    void ShowRecentFiles();
    void ListRecentFiles(const QStringList& paths);

    // The tool and the mirrors as the controls show them, read afresh at every
    // event and given to the editor.
    void TakePointerSettings();
    // Shows over the arena what the pointer would do: the shape being dragged,
    // see-through; or, with no button down, the cells a press would paint;
    // with the selection and the held stamp, in one overlay.
    void ShowPointerOverlay();
    // The tool whose radio button is checked.
    EditTool ChosenTool() const;
    // The keys without a menu item (a type's key is a click on its swatch): a
    // brush size step.
    void BrushSizeKey(int step);
    // Back to the arena: when the memo has the keyboard, the window itself
    // takes it, so that the one-key commands and Ctrl+Z/Ctrl+Y act on the
    // arena again.
    void TakeKeyboardFromMemo();

    ArenaEditor Editor_;
    // The document's description that Memo_Description shows, and the memo's
    // text for it, which differs where the memo cannot show a character as
    // it is (a lone CR).
    QString MemoShownDescription_;
    QString MemoShownText_;
    // What a transfer types, encoded when it starts.
    ArenaCodeBuffer TransferCode_{};
    bool BordersOn = true;
    ImageGeometry Geometry_;
    // Where the pointer is over the arena image, while it is.
    std::optional<QPoint> PointerAt_;
    bool StrokeOpen_ = false;
    std::optional<CellPictures> Pictures_;
    // Label_WarningP shows the pillar warning; until it first does, the label
    // keeps its layout text.
    bool PillarWarningShown = false;
    // The type whose label is lit.
    CellType SelectedType = Platform;
    SelectTool Stamps_;
    // The cell the held stamp's top-left cell follows; none off the image.
    std::optional<CellPos> StampPointer_;
    bool HotKeyRegistered_ = false;
    platform::GameKeyboard GameKeyboard_;
    std::unique_ptr<TransferTimer> TransferTimer_;
    std::unique_ptr<ChatTransfer> Transfer_;
    std::unique_ptr<RecoveryKeeper> Keeper_;
    // Every control of the layout with its place within its panel.
    struct PlacedControl {
        QWidget* Widget;
        LayoutPanel Panel;
        QPoint Position;
    };
    std::vector<PlacedControl> Placed_;
    // Scrolls the panel on the right when the window is shorter than it.
    QScrollBar* RightPanelBar_ = nullptr;
    // The client area the start-up size was worked out for; the menu bar's
    // height is known for sure only once the window is shown.
    std::optional<QSize> StartClient_;
};

} // namespace vorlath
