#include "ui/editor_texts.h"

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

QString NotSquareText(QSize size) {
    return QStringLiteral("The image is not square: %1 \u00D7 %2")
        .arg(size.width())
        .arg(size.height());
}

} // namespace vorlath
