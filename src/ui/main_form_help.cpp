// The "How to use" command.
#include "ui/Vorlath_Code.h"

#include "ui/UFormAbout.h"

namespace vorlath {

void TMainForm::Howtouse1Click() {
    RunHandler([this] {
        // A new window for every use, gone when it closes.
        TFormAbout about(this);
        about.exec();
    });
}

} // namespace vorlath
