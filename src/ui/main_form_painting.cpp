// The painting commands of the menus: File ▸ Export image… and the two mirror
// check items of Edit.
#include "ui/Vorlath_Code.h"

#include "arena/view/image_file.h"
#include "document/safe_file_write.h"
#include "ui/arena_image.h"
#include "ui/editor_texts.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace vorlath {

void TMainForm::CreatePaintingCommands() {
    const auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    Menu_File->addSeparator();
    Menu_ExportImage = item(Menu_File, "Menu_ExportImage", ExportImageCaption());
    Menu_Edit->addSeparator();
    Menu_MirrorLeftRight = item(Menu_Edit, "Menu_MirrorLeftRight", MirrorLeftRightCaption);
    Menu_MirrorTopBottom = item(Menu_Edit, "Menu_MirrorTopBottom", MirrorTopBottomCaption);
    for (QAction* mirror : {Menu_MirrorLeftRight, Menu_MirrorTopBottom}) {
        mirror->setCheckable(true);
        mirror->setChecked(false);
        connect(mirror, &QAction::toggled, this, &TMainForm::Menu_MirrorClick);
    }
    connect(Menu_ExportImage, &QAction::triggered, this, &TMainForm::Menu_ExportImageClick);
}

void TMainForm::Menu_MirrorClick() {
    RunHandler([this] {
        const MirrorModes mirror{Menu_MirrorLeftRight->isChecked(),
                                 Menu_MirrorTopBottom->isChecked()};
        Editor_.ChangeMirror(mirror);
        MainImage->SetMirrorAxes(mirror.LeftRight, mirror.TopBottom);
        ShowPointerOverlay();
    });
}

void TMainForm::Menu_ExportImageClick() {
    RunHandler([this] {
        const auto chosen = RunFileDialog(this, "SaveDialog_Image", ImageExportDialogSettings(),
                                          FileDialogKind::Save);
        if (!chosen)
            return;
        // The dialog asks about the name as typed; the file written may be
        // another, so the question comes after the name rule.
        const QString path = WithPngExtension(*chosen);
        if (QFileInfo::exists(path) && !AskPlainQuestion(this, ReplaceQuestionText + path))
            return;
        ExportImage(path);
    });
}

void TMainForm::ExportImage(const QString& path) {
    // The bitmap holds the cells only; the mirror axes are drawn on screen.
    RunHandler([&] {
        // Encoded whole first, so that the file gets one checked write.
        const QByteArray png = EncodePng(MainImage->Bitmap());
        if (png.isEmpty() || !WriteWholeFile(path, png))
            ShowMessage(WriteFailedText + path);
    });
}

} // namespace vorlath
