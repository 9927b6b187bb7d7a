#include "ui/editor_texts.h"

#include <QCoreApplication>

namespace vorlath {

QString PosText(CellPos cell) {
    return Texts::tr("Pos = (%1,%2)").arg(cell.Column).arg(cell.Row);
}

QString BrushSizeText(int size) {
    return Texts::tr("Brush size: %1").arg(size);
}

QString PillarWarningText(int pillarCount) {
    return Texts::tr("Too many pillars (%1) can cause lag.").arg(pillarCount);
}

QString FileNameText(const DocumentStatus& status) {
    return status.HasPath ? Texts::tr("File: ") + status.Path : QString(NewFileNameText);
}

QString FileStatusText(const DocumentStatus& status) {
    if (!status.HasPath)
        return StatusNewText;
    return status.Modified ? Texts::tr("Status: MODIFIED") : Texts::tr("Status: SAVED");
}

QString HotKeyFailedReport(platform::HotKeyResult result) {
    QString reason;
    switch (result) {
    case platform::HotKeyResult::AlreadyTaken:
        reason = Texts::tr("another program holds F2");
        break;
    case platform::HotKeyResult::NoDisplay:
        reason = Texts::tr("there is no X11 display");
        break;
    default:
        reason = Texts::tr("the platform is not supported");
        break;
    }
    return QString(HotKeyFailedText) + Texts::tr("\nThe reason: %1.\n").arg(reason);
}

QString TransferMessageText(TransferMessage message) {
    switch (message) {
    case TransferMessage::KeystrokesNotSent:
        return Texts::tr("The keystrokes could not be sent to the game.");
    case TransferMessage::MakeGameActive:
        return Texts::tr("Make the game window active, then press F2.");
    case TransferMessage::FocusLost:
        break;
    }
    return Texts::tr("The transfer stopped because the game window lost the focus.");
}

QString ProgressText(TransferProgress progress) {
    return Texts::tr("Typing line %1 of %2 \u2013 press F2 to abort")
        .arg(progress.Line)
        .arg(progress.LineCount);
}

QString ExportImageCaption() {
    return Texts::tr("Export image\u2026");
}

QString TitleWithFileText(const QString& fileName) {
    return Texts::tr("Vorlath \u2013 %1").arg(fileName);
}

QString VersionText(const QString& version) {
    return Texts::tr("Version %1").arg(version);
}

QString TerrainTypeTitleText() {
    return QCoreApplication::translate("TMainForm", "Terrain type:");
}
QString TerrainStyleTitleText() {
    return QCoreApplication::translate("TMainForm", "Terrain style");
}
QString PillarStyleTitleText() {
    return QCoreApplication::translate("TMainForm", "Pillar style");
}
QString ClickHintText() {
    return QCoreApplication::translate("TMainForm", "Left click/hold to use selected type");
}
QString ClearHintText() {
    return QCoreApplication::translate("TMainForm", "Right click/hold to use LAVA");
}
QString DescriptionTitleText() {
    return QCoreApplication::translate("TMainForm", "Description:");
}
QString LoadButtonText() {
    return QCoreApplication::translate("TMainForm", "Load");
}
QString SaveButtonText() {
    return QCoreApplication::translate("TMainForm", "Save");
}
QString SaveAsButtonText() {
    return QCoreApplication::translate("TMainForm", "Save As");
}
QString F2HintText() {
    return QCoreApplication::translate("TMainForm", "Press F2 in game to enter arena code");
}
QString BordersOnText() {
    return QCoreApplication::translate("TMainForm", "Borders on");
}
QString BlankStatusText() {
    return QStringLiteral("    ");
}
QString BlankWarningText() {
    return QStringLiteral("    ");
}
QString ZoomText(int percent) {
    return QCoreApplication::translate("TMainForm", "%1%").arg(percent);
}
QString ViewMenuText() {
    return QCoreApplication::translate("TMainForm", "View");
}
QString ZoomInText() {
    return QCoreApplication::translate("TMainForm", "Zoom In");
}
QString ZoomOutText() {
    return QCoreApplication::translate("TMainForm", "Zoom Out");
}
QString ActualSizeText() {
    return QCoreApplication::translate("TMainForm", "Actual Size");
}
QString FitToWindowText() {
    return QCoreApplication::translate("TMainForm", "Fit to Window");
}
QStringList TerrainStyleItems() {
    return {QCoreApplication::translate("TMainForm", "Random"),
            QCoreApplication::translate("TMainForm", "1 Classic"),
            QCoreApplication::translate("TMainForm", "2 Sand"),
            QCoreApplication::translate("TMainForm", "3 Ice"),
            QCoreApplication::translate("TMainForm", "4 Green"),
            QCoreApplication::translate("TMainForm", "5 Moon")};
}
QStringList PillarStyleItems() {
    return {QCoreApplication::translate("TMainForm", "Random"),
            QCoreApplication::translate("TMainForm", "1 Columns"),
            QCoreApplication::translate("TMainForm", "2 Rocks"),
            QCoreApplication::translate("TMainForm", "3 Trees")};
}

QString NotSquareText(QSize size) {
    return Texts::tr("The image is not square: %1 \u00D7 %2").arg(size.width()).arg(size.height());
}

QString ImportImageCaption() {
    return Texts::tr("Import image\u2026");
}

} // namespace vorlath
