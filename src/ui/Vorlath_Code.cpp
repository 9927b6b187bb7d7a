#include "ui/Vorlath_Code.h"

#include "arena/pointer_mapping.h"
#include "document/recovery_keeper.h"
#include "ui/arena_image.h"
#include "ui/caption_label.h"

#include <utility>

namespace vorlath {

TMainForm::TMainForm(platform::GameKeyboard gameKeyboard, QWidget* parent)
    : QMainWindow(parent), GameKeyboard_(std::move(gameKeyboard)) {
    Editor_.AddListener(*this);
    CreateControls();
    CreateMenus();
    CreateRecoveryCommands();
    CreateHistoryCommands();
    CreatePaintingCommands();
    CreatePictureCommands();
    CreateStampCommands();
    CreateToolCommands();
    CreateViewCommands();
    CreateKeys();
    CreateTransferControls();
    SetTabOrder();
    ConnectEvents();
    ArrangeClient();

    // The record starts as a fresh editor's (format version 3, both styles 0),
    // the document without a path and unmodified, both warnings hidden, borders
    // on and the brush at size 1: the members' initial values.
    HotKeyRegistered_ = RegisterHotKey();

    FormCreate();
    if (HotKeyRegistered_)
        StartKeepingWork();
}

TMainForm::~TMainForm() {
    // The widgets are hidden once the history is gone, and the image ends an
    // open stroke when hidden.
    MainImage->OnStrokeEnd = nullptr;
    FormDestroy();
    Editor_.RemoveListener(*this);
}

void TMainForm::FormCreate() {
    // Qt paints every widget through a back buffer, so nothing flickers.
    Geometry_ = GeometryForImageWidth(MainImage->width());
    Editor_.ChangeGeometry(Geometry_);
    Pictures_.emplace(Geometry_.CellPixels);
    MainImage->ShowArena(Editor_.Cells().Grid(), *Pictures_, Geometry_);
    // The counts start at 0 and every cell Unset (the editor's initial state).
    DrawSwatches();
    Editor_.SelectType(Platform);
    ShowSelectedType();
    Menu_NewClick();
    // The start-up New is no step: there is nothing before it to go back to.
    Editor_.BeginHistory();
}

} // namespace vorlath
