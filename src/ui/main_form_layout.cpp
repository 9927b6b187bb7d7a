// The main window's controls: positions, sizes, captions, fonts and colours,
// the menu bar, the tab order and which handler each event runs.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/description_memo.h"
#include "ui/editor_texts.h"
#include "ui/form_controls.h"
#include "ui/framed_panel.h"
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

namespace vorlath {

namespace {

constexpr QSize ClientSize(1045, 724);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor ClearHintRed(213, 0, 0);

template <class Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QComboBox* MakeList(QWidget* parent, const char* name, int top, const QStringList& items) {
    auto* list = Place(new QComboBox(parent), name, 872, top, 145, 21);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

} // namespace

void TMainForm::CreateControls() {
    setObjectName("MainForm");
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    // Fixed single border: no resizing and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    move(293, 177);
    setAcceptDrops(true);
    setFont(FormFont(11));

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(ClientSize);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, WindowColour());
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    MainImage = Place(new ArenaImage(client), "MainImage", 8, 8, 650, 650);

    Label1 = MakeLabel(client, "Label1", "Terrain type:", {680, 8}, FormFont(13));
    for (const TerrainSwatch& swatch : TerrainSwatches()) {
        const int top = 32 + 32 * swatch.Type;
        const QByteArray imageName = QByteArray("Img_") + swatch.Name;
        const QByteArray labelName = QByteArray("Label_") + swatch.Name;
        this->*swatch.Image =
            Place(new CaptionLabel(QString(), client), imageName.constData(), 680, top, 30, 30);
        CaptionLabel* label =
            MakeLabel(client, labelName.constData(), QString::fromLatin1(swatch.Caption),
                      {720, top + 8}, FormFont(11, true));
        label->SetColour(WindowColour());
        this->*swatch.Label = label;
    }

    Label_TerrainStyle =
        MakeLabel(client, "Label_TerrainStyle", "Terrain style", {872, 8}, FormFont(13));
    Combo_TerrainStyle = MakeList(client, "Combo_TerrainStyle", 32,
                                  {"Random", "1 Classic", "2 Sand", "3 Ice", "4 Green", "5 Moon"});
    Label_PillarStyle =
        MakeLabel(client, "Label_PillarStyle", "Pillar style", {872, 64}, FormFont(13));
    Combo_PillarStyle =
        MakeList(client, "Combo_PillarStyle", 88, {"Random", "1 Columns", "2 Rocks", "3 Trees"});

    Label_BrushSize = MakeLabel(client, "Label_BrushSize", BrushSizeText(MinBrushSize), {688, 272},
                                FormFont(13, true));
    Track_BrushSize =
        Place(new QSlider(Qt::Horizontal, client), "Track_BrushSize", 688, 296, 177, 33);
    Track_BrushSize->setRange(MinBrushSize, MaxBrushSize);
    Track_BrushSize->setValue(MinBrushSize);
    Track_BrushSize->setPageStep(1);
    Track_BrushSize->setSingleStep(1);
    Track_BrushSize->setTickInterval(1);
    Track_BrushSize->setTickPosition(QSlider::TicksBelow);

    for (const ToolChoice& tool : ToolChoices()) {
        QRadioButton* radio = new WholeAreaButton<QRadioButton>(tool.Label, client);
        radio->setObjectName(QString::fromLatin1(tool.RadioName));
        radio->setGeometry(tool.Place);
        this->*tool.Radio = radio;
    }
    Radio_Brush->setChecked(true);
    Label_HowToClick = MakeLabel(client, "Label_HowToClick", "Left click/hold to use selected type",
                                 {816, 336}, FormFont(12), Green);
    Label_HowToClear = MakeLabel(client, "Label_HowToClear", "Right click/hold to use LAVA",
                                 {815, 352}, FormFont(12), ClearHintRed);
    Label_Pos = MakeLabel(client, "Label_Pos", PosOutsideText, {815, 368}, FormFont(11));

    Label_Description =
        MakeLabel(client, "Label_Description", "Description:", {674, 409}, FormFont(13));
    Memo_Description = Place(new DescriptionMemo(client), "Memo_Description", 672, 432, 369, 105);

    // The panel keeps the button face colour, as the buttons on it do.
    Panel1 = Place(new FramedPanel(client), "Panel1", 664, 552, 377, 105);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Panel1->setPalette(panelPalette);
    Panel1->setAutoFillBackground(true);
    Btn_Load = Place(new QPushButton("Load", Panel1), "Btn_Load", 8, 8, 81, 25);
    Btn_Save = Place(new QPushButton("Save", Panel1), "Btn_Save", 8, 40, 81, 25);
    Btn_SaveAs = Place(new QPushButton("Save As", Panel1), "Btn_SaveAs", 8, 72, 81, 25);
    Label_FileName = MakeLabel(Panel1, "Label_FileName", QString(), {94, 9}, FormFont(15));
    Label_FileName->setWordWrap(true);
    Label_FileName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_FileName->setFixedSize(283, 64);
    Label_FileName->SetCaption(NewFileNameText);
    // Its last column stands on the panel's right frame line.
    Label_FileName->OnPaintUnderCaption = [this](QPainter& painter) {
        Panel1->DrawBeneath(painter, Label_FileName->geometry());
    };
    Label_FileStatus = MakeLabel(Panel1, "Label_FileStatus", StatusNewText, {94, 81}, FormFont(15));

    Label_Status = MakeLabel(client, "Label_Status", "    ", {688, 616}, FormFont(11));
    Label2 =
        MakeLabel(client, "Label2", "Press F2 in game to enter arena code", {8, 664}, FormFont(16));
    Check_Borders = Place(new WholeAreaButton<QCheckBox>("Borders on", client), "Check_Borders",
                          560, 664, 97, 17);
    Check_Borders->setChecked(true);
    Check_Borders->setFont(FormFont(12));
    Label_WarningR = MakeLabel(client, "Label_WarningR", QString(), {8, 696}, FormFont(13), Red);
    // Shown or gone as an edit or a load finds revive areas: at one size, the
    // label is only repainted, without a resize or a layout.
    Label_WarningR->KeepSizeOf(NoReviveWarningText);
    Label_WarningP = MakeLabel(client, "Label_WarningP", "    ", {328, 696}, FormFont(13), Red);

    // The labels whose captions change as the arena is edited or loaded paint
    // the plain background they stand on themselves (the file name label also
    // the piece of frame it covers), so that a new caption repaints the label
    // alone rather than the window beneath it (a drag shows a new position at
    // every step). None of them overlaps another control.
    for (CaptionLabel* label : OpaqueLabels())
        label->setAutoFillBackground(true);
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

    // The client area below the menu bar keeps its size; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
    MainImage->OnMouseMove = [this](Qt::MouseButtons buttons, int x, int y) {
        MainImageMouseMove(buttons, x, y);
    };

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
