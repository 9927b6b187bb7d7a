#include "ui/editor_texts.h"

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

} // namespace vorlath
