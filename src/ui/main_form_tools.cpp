// The tool choice: the Tools menu and its keys, kept in step with the radio
// buttons, which hold the choice.
#include "ui/Vorlath_Code.h"

#include "ui/tool_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace vorlath {

void TMainForm::CreateToolCommands() {
    Menu_Tools = new QMenu(QStringLiteral("Tools"), MainMenu1);
    Menu_Tools->setObjectName("Menu_Tools");
    MainMenu1->insertMenu(Howtouse1, Menu_Tools);
    auto* group = new QActionGroup(Menu_Tools);
    group->setExclusive(true);
    for (const ToolChoice& choice : ToolChoices()) {
        QAction* item = Menu_Tools->addAction(QString::fromLatin1(choice.MenuText));
        item->setObjectName(QString::fromLatin1(choice.MenuName));
        item->setCheckable(true);
        // Plain keys: the memo takes them as typing while it has the keyboard.
        item->setShortcut(QKeySequence(choice.Key));
        group->addAction(item);
        this->*choice.MenuItem = item;
        QRadioButton* radio = this->*choice.Radio;
        item->setChecked(radio->isChecked());
        // The item acts as a click on its radio button, which runs its handler.
        connect(item, &QAction::triggered, this,
                [this, radio] { RunHandler([radio] { radio->click(); }); });
        connect(radio, &QRadioButton::toggled, item, [item](bool on) {
            if (on)
                item->setChecked(true);
        });
        if (choice.Tool != EditTool::Brush && choice.Tool != EditTool::FloodFill)
            connect(radio, &QRadioButton::clicked, this,
                    [this] { RunHandler([this] { TakeKeyboardFromMemo(); }); });
    }
}

EditTool TMainForm::ChosenTool() const {
    for (const ToolChoice& choice : ToolChoices())
        if ((this->*choice.Radio)->isChecked())
            return choice.Tool;
    return EditTool::Brush;
}

} // namespace vorlath
