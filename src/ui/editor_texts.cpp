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

} // namespace vorlath
