// Pictures in and out: Edit ▸ Copy Image and Paste Image as Arena, File ▸
// Import image…, and a picture dropped on the window.
#include "ui/Vorlath_Code.h"

#include "arena/stamp.h"
#include "arena/view/clipboard_cells.h"
#include "arena/view/image_cells.h"
#include "ui/arena_image.h"
#include "ui/editor_texts.h"
#include "ui/file_dialogs.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace vorlath {

void TMainForm::CreatePictureCommands() {
    const auto item = [](QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& key) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        return action;
    };
    Menu_ImportImage = item(Menu_File, "Menu_ImportImage", ImportImageCaption(), {});
    Menu_Edit->addSeparator();
    Menu_CopyImage = item(Menu_Edit, "Menu_CopyImage", CopyImageCaption,
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    Menu_PasteImage = item(Menu_Edit, "Menu_PasteImage", PasteImageCaption,
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(Menu_ImportImage, &QAction::triggered, this, &TMainForm::Menu_ImportImageClick);
    connect(Menu_CopyImage, &QAction::triggered, this, &TMainForm::Menu_CopyImageClick);
    connect(Menu_PasteImage, &QAction::triggered, this, &TMainForm::Menu_PasteImageClick);
}

void TMainForm::Menu_CopyImageClick() {
    // The picture Export image writes: the cells only, borders as set.
    RunHandler([this] {
        QGuiApplication::clipboard()->setMimeData(PictureMimeData(MainImage->Bitmap()).release());
    });
}

void TMainForm::Menu_PasteImageClick() {
    RunHandler([this] {
        const auto image = ImageInMimeData(QGuiApplication::clipboard()->mimeData());
        if (!image) {
            ShowMessage(NoClipboardImageText);
            return;
        }
        TakeImageAsArena(*image);
    });
}

void TMainForm::Menu_ImportImageClick() {
    RunHandler([this] {
        const auto path = RunFileDialog(this, "OpenDialog_Image", ImageImportDialogSettings(),
                                        FileDialogKind::Open);
        if (path)
            ImportImage(*path);
    });
}

void TMainForm::ImportImage(const QString& path) {
    RunHandler([&] {
        const auto image = ReadImageFile(path);
        if (!image) {
            ShowMessage(ReadFailedText + path);
            return;
        }
        TakeImageAsArena(*image);
    });
}

void TMainForm::TakeImageAsArena(const QImage& image) {
    const auto grid = ArenaFromImage(image);
    if (!grid) {
        ShowMessage(NotSquareText(image.size()));
        return;
    }
    // The cells only, as Fill All changes them: one step.
    Editor_.ApplyEdit([&](Arena& arena) { SetAllCells(arena, *grid); });
}

} // namespace vorlath
