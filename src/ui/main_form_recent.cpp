// File ▸ Open Recent: the arena files last loaded or saved.
#include "ui/Vorlath_Code.h"

#include "ui/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace vorlath {

namespace {

// A file name as a menu item shows it: "&" would mark a shortcut letter.
QString MenuText(const QString& text) {
    QString escaped = text;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

// Tooltips take a text that looks like markup as rich text; the folder is
// always shown as it is, on one line.
QString FolderToolTip(const QString& path) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    return QStringLiteral("<p style='white-space:pre'>") + folder.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

void TMainForm::ShowRecentFiles() {
    ListRecentFiles(recent_files::Paths());
}

void TMainForm::ListRecentFiles(const QStringList& paths) {
    // Later, not now: this may run while one of the items is being triggered.
    for (QAction* action : Menu_OpenRecent->actions()) {
        Menu_OpenRecent->removeAction(action);
        if (action != Menu_ClearRecent)
            action->deleteLater();
    }
    for (const QString& path : paths) {
        QAction* item = Menu_OpenRecent->addAction(MenuText(QFileInfo(path).fileName()));
        item->setObjectName("Menu_RecentFile");
        item->setToolTip(FolderToolTip(path));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    Menu_OpenRecent->addSeparator();
    Menu_OpenRecent->addAction(Menu_ClearRecent);
    Menu_ClearRecent->setEnabled(!paths.isEmpty());
}

void TMainForm::OpenRecentFile(const QString& path) {
    RunHandler([&] {
        if (!LoadArena(path)) {
            recent_files::Remove(path);
            ListRecentFiles(recent_files::Listed());
        }
    });
}

void TMainForm::Menu_ClearRecentClick() {
    RunHandler([this] {
        recent_files::Clear();
        ListRecentFiles(recent_files::Listed());
    });
}

void TMainForm::FileUsed(const QString& path) {
    // The settings file is written meanwhile, off this thread. The menu is
    // listed afresh whenever it opens, so it is listed now only if open.
    recent_files::Add(path);
    if (Menu_OpenRecent->isVisible())
        ListRecentFiles(recent_files::Listed());
}

} // namespace vorlath
