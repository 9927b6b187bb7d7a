#pragma once

#include "arena/pointer_mapping.h"
#include "document/document_status.h"
#include "gamelink/chat_transfer.h"
#include "gamelink/platform/game_keyboard.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vorlath {

// Every text the editor shows to the user, in one place, so that the program
// can be translated. Without a translation each is shown as written here. The
// lines typed into the game (banners, commands, the arena code) are not among
// them: the game must read those exactly.

// The translation context of the editor's texts.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Vorlath)
};

// A fixed text, translated when it is shown.
struct FixedText {
    const char* Source;
    operator QString() const { return Texts::tr(Source); }
};
inline QString operator+(FixedText text, const QString& tail) {
    return QString(text) + tail;
}

// Label_Pos: "Pos = (c,r)" for the cell under the pointer, "Pos" off the image.
QString PosText(CellPos cell);
inline constexpr FixedText PosOutsideText{QT_TRANSLATE_NOOP("Vorlath", "Pos")};

// Label_BrushSize: "Brush size: " and the size.
QString BrushSizeText(int size);

// The warnings under the arena.
QString PillarWarningText(int pillarCount);
inline constexpr FixedText NoReviveWarningText{
    QT_TRANSLATE_NOOP("Vorlath", "No revive areas defined.")};

// The two status labels: "File: " and the path, or "File: <new file>"; and
// "Status: NEW" for a document without a file, otherwise "Status: MODIFIED"
// or "Status: SAVED".
QString FileNameText(const DocumentStatus& status);
QString FileStatusText(const DocumentStatus& status);
inline constexpr FixedText NewFileNameText{QT_TRANSLATE_NOOP("Vorlath", "File: <new file>")};
inline constexpr FixedText StatusNewText{QT_TRANSLATE_NOOP("Vorlath", "Status: NEW")};

// Messages of failed file operations; the path follows.
inline constexpr FixedText WriteFailedText{QT_TRANSLATE_NOOP("Vorlath", "Failed to write file: ")};
inline constexpr FixedText ReadFailedText{QT_TRANSLATE_NOOP("Vorlath", "Failed to read file: ")};

// Asked before Export image replaces a file; the path follows.
inline constexpr FixedText ReplaceQuestionText{
    QT_TRANSLATE_NOOP("Vorlath", "This file exists already. Replace it?\n")};

// The unsaved work that cannot be kept or brought back; the reason follows.
inline constexpr FixedText CannotKeepText{
    QT_TRANSLATE_NOOP("Vorlath", "Unsaved work cannot be kept: ")};
inline constexpr FixedText CannotRestoreText{
    QT_TRANSLATE_NOOP("Vorlath", "The unsaved arena could not be restored: ")};

// The undo history was given up to free memory.
inline constexpr FixedText HistoryDroppedText{
    QT_TRANSLATE_NOOP("Vorlath", "Undo history dropped: out of memory.")};

// The message box shown when F2 cannot be taken; the program ends after it.
inline constexpr FixedText HotKeyFailedText{
    QT_TRANSLATE_NOOP("Vorlath", "Hot key (F2) registry failed!")};
// The same with its reason, for standard error.
QString HotKeyFailedReport(platform::HotKeyResult result);

// The transfer's messages and the progress shown in place of the arena image:
// "Typing line N of 20 – press F2 to abort".
QString TransferMessageText(TransferMessage message);
QString ProgressText(TransferProgress progress);

// The tooltip of a description edit that brings a character files cannot hold.
inline constexpr FixedText RefusedCharacterText{QT_TRANSLATE_NOOP(
    "Vorlath", "The description holds only Western European characters (Windows-1252).")};

// Shown for an exception that ran out of memory.
inline constexpr FixedText OutOfMemoryText{QT_TRANSLATE_NOOP("Vorlath", "Out of memory")};

// The menu commands that the window adds beside its layout.
inline constexpr FixedText UndoCaption{QT_TRANSLATE_NOOP("Vorlath", "Undo")};
inline constexpr FixedText RedoCaption{QT_TRANSLATE_NOOP("Vorlath", "Redo")};
inline constexpr FixedText MirrorLeftRightCaption{
    QT_TRANSLATE_NOOP("Vorlath", "Mirror left-right")};
inline constexpr FixedText MirrorTopBottomCaption{
    QT_TRANSLATE_NOOP("Vorlath", "Mirror top-bottom")};
inline constexpr FixedText OpenRecentCaption{QT_TRANSLATE_NOOP("Vorlath", "Open Recent")};
inline constexpr FixedText ClearRecentCaption{QT_TRANSLATE_NOOP("Vorlath", "Clear Recent Files")};
inline constexpr FixedText RestoreUnsavedCaption{
    QT_TRANSLATE_NOOP("Vorlath", "Restore Unsaved Arena")};
QString ExportImageCaption();

// The window title: "Vorlath", or "Vorlath – " and the file's name.
QString TitleWithFileText(const QString& fileName);

// The help window's captions; "Version " and the version.
inline constexpr FixedText HelpWindowTitle{QT_TRANSLATE_NOOP("Vorlath", "About ...")};
inline constexpr FixedText HelpHeadingText{QT_TRANSLATE_NOOP("Vorlath", "How to use:")};
inline constexpr FixedText HelpExitCaption{QT_TRANSLATE_NOOP("Vorlath", "Exit")};
QString VersionText(const QString& version);

// Captions of the main window's controls that never change.
QString TerrainTypeTitleText();
QString TerrainStyleTitleText();
QString PillarStyleTitleText();
QString ClickHintText();
QString ClearHintText();
QString DescriptionTitleText();
QString LoadButtonText();
QString SaveButtonText();
QString SaveAsButtonText();
QString F2HintText();
QString BordersOnText();
// Four spaces: the status label and the pillar warning before its first showing.
QString BlankStatusText();
QString BlankWarningText();
// The zoom beside "Borders on", as "100%".
QString ZoomText(int percent);
// The View menu.
QString ViewMenuText();
QString ZoomInText();
QString ZoomOutText();
QString ActualSizeText();
QString FitToWindowText();
// The items of the two style lists, in the order of their numbers.
QStringList TerrainStyleItems();
QStringList PillarStyleItems();

// Pictures and cells taken from the clipboard or a file.
inline constexpr FixedText NoClipboardImageText{
    QT_TRANSLATE_NOOP("Vorlath", "The clipboard holds no image.")};
inline constexpr FixedText NoClipboardCellsText{
    QT_TRANSLATE_NOOP("Vorlath", "The clipboard holds no arena cells.")};
// "The image is not square: " and the size, as in "800 × 600".
QString NotSquareText(QSize size);

// The menu commands on pictures and stamps.
QString ImportImageCaption();
inline constexpr FixedText CopyImageCaption{QT_TRANSLATE_NOOP("Vorlath", "Copy Image")};
inline constexpr FixedText PasteImageCaption{QT_TRANSLATE_NOOP("Vorlath", "Paste Image as Arena")};
inline constexpr FixedText CopyCaption{QT_TRANSLATE_NOOP("Vorlath", "Copy")};
inline constexpr FixedText CutCaption{QT_TRANSLATE_NOOP("Vorlath", "Cut")};
inline constexpr FixedText PasteCaption{QT_TRANSLATE_NOOP("Vorlath", "Paste")};
inline constexpr FixedText DeleteCaption{QT_TRANSLATE_NOOP("Vorlath", "Delete")};
inline constexpr FixedText SelectAllCaption{QT_TRANSLATE_NOOP("Vorlath", "Select All")};
inline constexpr FixedText FlipLeftRightCaption{
    QT_TRANSLATE_NOOP("Vorlath", "Flip Stamp Left-Right")};
inline constexpr FixedText FlipTopBottomCaption{
    QT_TRANSLATE_NOOP("Vorlath", "Flip Stamp Top-Bottom")};
inline constexpr FixedText TurnClockwiseCaption{
    QT_TRANSLATE_NOOP("Vorlath", "Turn Stamp Clockwise")};
inline constexpr FixedText TurnCounterClockwiseCaption{
    QT_TRANSLATE_NOOP("Vorlath", "Turn Stamp Counter-Clockwise")};

} // namespace vorlath
