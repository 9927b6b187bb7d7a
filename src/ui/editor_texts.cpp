#include "ui/editor_texts.h"

#include <QCoreApplication>

namespace vorlath {

QString PosText(CellPos cell) {
    return QStringLiteral("Pos = (%1,%2)").arg(cell.Column).arg(cell.Row);
}

QString BrushSizeText(int size) {
    return QStringLiteral("Brush size: %1").arg(size);
}

QString PillarWarningText(int pillarCount) {
    return QStringLiteral("Too many pillars (%1) can cause lag.").arg(pillarCount);
}

QString FileNameText(const DocumentStatus& status) {
    return status.HasPath ? QStringLiteral("File: ") + status.Path : QString(NewFileNameText);
}

QString FileStatusText(const DocumentStatus& status) {
    if (!status.HasPath)
        return StatusNewText;
    return status.Modified ? QStringLiteral("Status: MODIFIED") : QStringLiteral("Status: SAVED");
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

} // namespace vorlath
