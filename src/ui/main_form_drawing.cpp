// Drawing of the arena: the changed cells, the warnings under it and the borders switch.
#include "ui/Vorlath_Code.h"

#include "arena/view/arena_drawing.h"
#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/editor_texts.h"

#include <QApplication>

namespace vorlath {

QColor TMainForm::WindowColour() const {
    return QApplication::palette().color(QPalette::Base);
}

void TMainForm::ShowWarnings(const EditorReport& report) {
    if (report.TooManyPillars)
        Label_WarningP->SetCaption(PillarWarningText(report.PillarCount));
    else if (PillarWarningShown)
        Label_WarningP->SetCaption(QString());
    PillarWarningShown = report.TooManyPillars;
    Label_WarningR->SetCaption(report.NoReviveArea ? NoReviveWarningText : QString());
}

void TMainForm::Check_BordersClick() {
    RunHandler([this] {
        // The check box flips itself; the flag follows every click, so the two agree.
        BordersOn = !BordersOn;
        MainImage->SetBordersOn(BordersOn);
    });
}

} // namespace vorlath
