// Unsaved work kept across runs: the keeper that follows the document, File ▸
// Restore Unsaved Arena, and the ends of the program that write it at once.
#include "ui/Vorlath_Code.h"

#include "document/recovery_keeper.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardPaths>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace vorlath {

namespace {
constexpr QLatin1String KeptFileName("unsaved-arena.vrlkeep");
constexpr QLatin1String CannotKeepText("Unsaved work cannot be kept: ");
constexpr QLatin1String CannotRestoreText("The unsaved arena could not be restored: ");
} // namespace

void TMainForm::CreateRecoveryCommands() {
    Menu_OpenRecent = new QMenu(QStringLiteral("Open Recent"), Menu_File);
    Menu_OpenRecent->setObjectName("Menu_OpenRecent");
    Menu_OpenRecent->menuAction()->setObjectName("Menu_OpenRecent");
    // Each file's folder shows in its tooltip.
    Menu_OpenRecent->setToolTipsVisible(true);
    Menu_File->insertMenu(Menu_Save, Menu_OpenRecent);
    Menu_ClearRecent = new QAction(QStringLiteral("Clear Recent Files"), this);
    Menu_ClearRecent->setObjectName("Menu_ClearRecent");
    connect(Menu_ClearRecent, &QAction::triggered, this, &TMainForm::Menu_ClearRecentClick);
    // Filled as it opens: another copy of the program may have changed the
    // list, and start-up reads no settings.
    connect(Menu_OpenRecent, &QMenu::aboutToShow, this, &TMainForm::ShowRecentFiles);

    Menu_File->addSeparator();
    Menu_RestoreUnsaved = Menu_File->addAction(QStringLiteral("Restore Unsaved Arena"));
    Menu_RestoreUnsaved->setObjectName("Menu_RestoreUnsaved");
    Menu_RestoreUnsaved->setEnabled(false);
    connect(Menu_RestoreUnsaved, &QAction::triggered, this, &TMainForm::Menu_RestoreUnsavedClick);
}

void TMainForm::StartKeepingWork() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    Keeper_ = std::make_unique<RecoveryKeeper>(
        Editor_, folder.isEmpty() ? QString() : folder + u'/' + KeptFileName);
    Keeper_->OnRestorableChanged = [this] {
        Menu_RestoreUnsaved->setEnabled(Keeper_->CanRestore());
    };
    Keeper_->OnWriteFailed = [this](const QString& reason) {
        RunHandler([&] { ShowMessage(CannotKeepText + reason); });
    };
    Menu_RestoreUnsaved->setEnabled(Keeper_->CanRestore());

    // Ends of the program that may not come back to close the window: the
    // desktop session ending (on Windows the process goes right after quit).
    const auto flush = [this] { Keeper_->Flush(); };
    connect(qApp, &QCoreApplication::aboutToQuit, this, flush);
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, flush, Qt::DirectConnection);
#endif
}

void TMainForm::Menu_RestoreUnsavedClick() {
    RunHandler([this] {
        if (!Keeper_)
            return;
        // Read first: keeping the document it replaces may write over the file.
        const auto kept = Keeper_->ReadKept();
        if (const QString* reason = std::get_if<QString>(&kept)) {
            ShowMessage(CannotRestoreText + *reason);
            return;
        }
        if (!Editor_.Restore(std::get<KeptWork>(kept)))
            return;
        Keeper_->Restored();
        Menu_RestoreUnsaved->setEnabled(Keeper_->CanRestore());
    });
}

} // namespace vorlath
