// The main window's controls: positions, sizes, captions, fonts and colours,
// the menu bar, the tab order and which handler each event runs.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/description_memo.h"
#include "ui/editor_texts.h"
#include "ui/form_controls.h"
#include "ui/framed_panel.h"
#include "ui/main_form_layout_table.h"
#include "ui/program_settings.h"
#include "ui/terrain_swatches.h"
#include "ui/tool_choice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <type_traits>
#include <variant>

namespace vorlath {

namespace {

constexpr QSize ClientSize(1045, 724);
// Room for the line under the arena and for a view of some use.
constexpr QSize MinimumClientSize(855, 274);

// A control of the layout table, made with its kind's settings.
QWidget* MakeControl(const LayoutControl& control, QWidget* parent) {
    const QString caption = control.Caption ? control.Caption() : QString();
    switch (control.Kind) {
    case ControlKind::Image:
        return new ArenaImage(parent);
    case ControlKind::Label: {
        auto* label = MakeLabel(parent, control.Name, QString(), control.Position,
                                FormFont(control.FontPixels, control.Bold), control.TextColour);
        if (control.Size.isValid()) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setFixedSize(control.Size);
        }
        label->SetCaption(caption);
        return label;
    }
    case ControlKind::List:
        return new QComboBox(parent);
    case ControlKind::Track:
        return new QSlider(Qt::Horizontal, parent);
    case ControlKind::CheckBox:
        return new WholeAreaButton<QCheckBox>(caption, parent);
    case ControlKind::Memo:
        return new DescriptionMemo(parent);
    case ControlKind::Panel:
        return new FramedPanel(parent);
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    }
    return nullptr;
}

} // namespace

void TMainForm::CreateControls() {
    setObjectName("MainForm");
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    move(293, 177);
    setAcceptDrops(true);
    setFont(FormFont(11));

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->resize(ClientSize);
    client->setMinimumSize(MinimumClientSize);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, WindowColour());
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // Panel1 is made before the controls on it.
    const auto parentOf = [this, client](LayoutPanel panel) -> QWidget* {
        return panel == LayoutPanel::Panel1 ? Panel1 : client;
    };
    for (const LayoutControl& control : LayoutControls()) {
        QWidget* widget = MakeControl(control, parentOf(control.Panel));
        widget->setObjectName(QString::fromLatin1(control.Name));
        if (control.Kind != ControlKind::Label)
            widget->setGeometry(QRect(control.Position, control.Size));
        if (control.Kind != ControlKind::Label && control.FontPixels > 0)
            widget->setFont(FormFont(control.FontPixels, control.Bold));
        std::visit(
            [this, widget](auto field) {
                using Widget = std::remove_reference_t<decltype(this->*field)>;
                Q_ASSERT(dynamic_cast<Widget>(widget));
                this->*field = static_cast<Widget>(widget);
            },
            control.Field);
        Placed_.push_back({widget, control.Panel, control.Position});
    }

    const QPoint right = StartPanelOrigin(LayoutPanel::Right);
    for (const TerrainSwatch& swatch : TerrainSwatches()) {
        const int top = 32 + 32 * swatch.Type;
        const QByteArray imageName = QByteArray("Img_") + swatch.Name;
        const QByteArray labelName = QByteArray("Label_") + swatch.Name;
        auto* image = new CaptionLabel(QString(), client);
        image->setObjectName(QString::fromLatin1(imageName));
        image->setGeometry(QRect(right + QPoint(16, top), QSize(30, 30)));
        this->*swatch.Image = image;
        Placed_.push_back({image, LayoutPanel::Right, QPoint(16, top)});
        CaptionLabel* label =
            MakeLabel(client, labelName.constData(), QString::fromLatin1(swatch.Caption),
                      right + QPoint(56, top + 8), FormFont(11, true));
        label->SetColour(WindowColour());
        this->*swatch.Label = label;
        Placed_.push_back({label, LayoutPanel::Right, QPoint(56, top + 8)});
    }
    for (const ToolChoice& tool : ToolChoices()) {
        QRadioButton* radio = new WholeAreaButton<QRadioButton>(tool.Label, client);
        radio->setObjectName(QString::fromLatin1(tool.RadioName));
        radio->setGeometry(QRect(right + tool.Place.topLeft(), tool.Place.size()));
        this->*tool.Radio = radio;
        Placed_.push_back({radio, LayoutPanel::Right, tool.Place.topLeft()});
    }
    PlacePanels(StartPanelOrigin(LayoutPanel::Right), StartPanelOrigin(LayoutPanel::Below),
                StartPanelOrigin(LayoutPanel::BelowRight));
    client->installEventFilter(this);

    Combo_TerrainStyle->addItems(TerrainStyleItems());
    Combo_PillarStyle->addItems(PillarStyleItems());
    for (QComboBox* list : {Combo_TerrainStyle, Combo_PillarStyle})
        list->setCurrentIndex(0);
    Track_BrushSize->setRange(MinBrushSize, MaxBrushSize);
    Track_BrushSize->setValue(MinBrushSize);
    Track_BrushSize->setPageStep(1);
    Track_BrushSize->setSingleStep(1);
    Track_BrushSize->setTickInterval(1);
    Track_BrushSize->setTickPosition(QSlider::TicksBelow);
    Radio_Brush->setChecked(true);
    Check_Borders->setChecked(true);

    // The panel keeps the button face colour, as the buttons on it do.
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Panel1->setPalette(panelPalette);
    Panel1->setAutoFillBackground(true);
    // Its last column stands on the panel's right frame line.
    Label_FileName->OnPaintUnderCaption = [this](QPainter& painter) {
        Panel1->DrawBeneath(painter, Label_FileName->geometry());
    };
    // Shown or gone as an edit or a load finds revive areas: at one size, the
    // label is only repainted, without a resize or a layout.
    Label_WarningR->KeepSizeOf(NoReviveWarningText);
    // The position follows the pointer, which goes back and forth over the
    // same cells: the captions of the cells of about a 16 x 16 area are kept.
    Label_Pos->KeepRecentCaptions(256);
    // The file's name and status and the pillar count go back and forth as
    // edits are undone and redone, and as files are opened in turn.
    for (CaptionLabel* label : {Label_FileName, Label_FileStatus, Label_WarningP})
        label->KeepRecentCaptions(8);

    // The labels whose captions change as the arena is edited or loaded paint
    // the plain background they stand on themselves (the file name label also
    // the piece of frame it covers), so that a new caption repaints the label
    // alone rather than the window beneath it (a drag shows a new position at
    // every step). None of them overlaps another control.
    for (CaptionLabel* label : OpaqueLabels())
        label->setAutoFillBackground(true);
}

void TMainForm::PlacePanels(QPoint rightOrigin, QPoint belowOrigin, QPoint belowRightOrigin) {
    for (const PlacedControl& placed : Placed_) {
        if (placed.Panel == LayoutPanel::Right)
            placed.Widget->move(rightOrigin + placed.Position);
        else if (placed.Panel == LayoutPanel::Below)
            placed.Widget->move(belowOrigin + placed.Position);
        else if (placed.Panel == LayoutPanel::BelowRight)
            placed.Widget->move(belowRightOrigin + placed.Position);
        else if (placed.Panel != LayoutPanel::Arena)
            placed.Widget->move(placed.Position);
    }
}

std::vector<CaptionLabel*> TMainForm::OpaqueLabels() const {
    return {Label_Pos,        Label_BrushSize, Label_FileName,
            Label_FileStatus, Label_WarningR,  Label_WarningP};
}

void TMainForm::CreateMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    MainMenu1->setFont(QApplication::font()); // menus keep the system's menu font
    setMenuBar(MainMenu1);

    const auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    Menu_File = MainMenu1->addMenu("File");
    Menu_File->setObjectName("Menu_File");
    Menu_New = item(Menu_File, "Menu_New", "New");
    Menu_Load = item(Menu_File, "Menu_Load", "Load");
    Menu_Save = item(Menu_File, "Menu_Save", "Save");
    Manu_Save = item(Menu_File, "Manu_Save", "Save as");
    Menu_Edit = MainMenu1->addMenu("Edit");
    Menu_Edit->setObjectName("Menu_Edit");
    Menu_Reset = item(Menu_Edit, "Menu_Reset", "Reset");
    Menu_Fill = item(Menu_Edit, "Menu_Fill", "Fill All");
    // A command on the bar itself, not a menu.
    Howtouse1 = MainMenu1->addAction("How to use");
    Howtouse1->setObjectName("Howtouse1");

    // The client area below the menu bar starts at its layout size.
    resize(ClientSize.width(), ClientSize.height() + MainMenu1->sizeHint().height());
}

void TMainForm::SetTabOrder() {
    const std::array<QWidget*, 10> order{
        Track_BrushSize, Radio_Brush, Radio_Flood, Combo_TerrainStyle, Combo_PillarStyle,
        Check_Borders,   Btn_Load,    Btn_SaveAs,  Btn_Save,           Memo_Description};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The tools beyond the layout's two come last.
    QWidget* previous = order.back();
    for (QRadioButton* radio : {Radio_Select, Radio_Line, Radio_Rectangle, Radio_FilledRectangle,
                                Radio_Ellipse, Radio_FilledEllipse}) {
        setTabOrder(previous, radio);
        previous = radio;
    }
}

void TMainForm::ConnectEvents() {
    MainImage->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x,
                                    int y) { MainImageMouseDown(button, x, y, modifiers); };
    MainImage->OnMouseMove = [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                    int x, int y) { MainImageMouseMove(buttons, x, y, modifiers); };
    MainImage->OnPointerLeave = [this] { MainImagePointerLeave(); };
    MainImage->PointerInWindow = [this]() -> std::optional<QPoint> {
        const auto point = GameKeyboard_.Focus->PointerIn(winId());
        return point ? std::optional<QPoint>(QPoint(point->X, point->Y)) : std::nullopt;
    };
    // The outline under the pointer follows the tool, as it follows the brush
    // size and the mirrors.
    for (const ToolChoice& choice : ToolChoices())
        connect(this->*choice.Radio, &QRadioButton::toggled, this, [this] {
            RunHandler([this] {
                TakePointerSettings();
                ShowPointerOverlay();
            });
        });

    for (const TerrainSwatch& swatch : TerrainSwatches()) {
        const CellType type = swatch.Type;
        (this->*swatch.Image)->OnClick = [this, type] { SwatchClick(type); };
        (this->*swatch.Label)->OnClick = [this, type] { SwatchClick(type); };
    }

    connect(Track_BrushSize, &QSlider::valueChanged, this, &TMainForm::Track_BrushSizeChange);
    connect(Radio_Brush, &QRadioButton::clicked, this, &TMainForm::Radio_BrushClick);
    connect(Radio_Flood, &QRadioButton::clicked, this, &TMainForm::Radio_FloodClick);
    // The program sets the lists with their signals blocked, so these are the user's changes.
    connect(Combo_TerrainStyle, &QComboBox::currentIndexChanged, this,
            &TMainForm::Combo_TerrainStyleChange);
    connect(Combo_PillarStyle, &QComboBox::currentIndexChanged, this,
            &TMainForm::Combo_PillarStyleChange);
    connect(Memo_Description, &QPlainTextEdit::textChanged, this,
            &TMainForm::Memo_DescriptionChange);
    connect(Check_Borders, &QCheckBox::clicked, this, &TMainForm::Check_BordersClick);
    connect(Btn_Load, &QPushButton::clicked, this, &TMainForm::LoadAction);
    connect(Menu_Load, &QAction::triggered, this, &TMainForm::LoadAction);
    connect(Btn_Save, &QPushButton::clicked, this, &TMainForm::Menu_SaveClick);
    connect(Menu_Save, &QAction::triggered, this, &TMainForm::Menu_SaveClick);
    connect(Btn_SaveAs, &QPushButton::clicked, this, &TMainForm::SaveAsAction);
    connect(Manu_Save, &QAction::triggered, this, &TMainForm::SaveAsAction);
    connect(Menu_New, &QAction::triggered, this, &TMainForm::Menu_NewClick);
    connect(Menu_Reset, &QAction::triggered, this, &TMainForm::Menu_ResetClick);
    connect(Menu_Fill, &QAction::triggered, this, &TMainForm::Menu_FillClick);
    connect(Howtouse1, &QAction::triggered, this, &TMainForm::Howtouse1Click);
}

} // namespace vorlath
