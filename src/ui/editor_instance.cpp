#include "ui/editor_instance.h"

#include "ui/Vorlath_Code.h"

#include <QDir>

namespace vorlath {

namespace {

// An editor that ends while a start hands it a file gives way to the start,
// which then takes the lock; the rounds are bounded all the same.
constexpr int HandOverRounds = 3;

} // namespace

EditorInstance::EditorInstance() : Lock_(instance::TakeEditorLock()) {}

EditorInstance::~EditorInstance() = default;

QString AbsoluteFilePath(const QString& file) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(file)));
}

bool EditorInstance::HandOver(const QString& file) {
    const std::string path = AbsoluteFilePath(file).toStdString();
    for (int round = 0; round < HandOverRounds; ++round) {
        if (Lock_->LockState() != instance::EditorLock::State::OtherRuns)
            return false;
        if (Lock_->HandOver(path))
            return true;
        Lock_.reset();
        Lock_ = instance::TakeEditorLock();
    }
    return false;
}

void EditorInstance::Receive(TMainForm& window) {
    if (Lock_->LockState() != instance::EditorLock::State::Held)
        return;
    Arriving_ = std::make_unique<ArrivingFiles>(
        &window, [&window](const QString& path) { window.LoadArena(path); });
    Lock_->Receive([this](const std::string& path) {
        const QString file = QString::fromStdString(path);
        if (QDir::isAbsolutePath(file))
            Arriving_->Arrive(file);
    });
}

} // namespace vorlath
