#include "ui/form_controls.h"

namespace vorlath {

QFont FormFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

CaptionLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint position,
                        const QFont& font, const QColor& textColour) {
    auto* label = new CaptionLabel(QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    if (textColour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, textColour);
        label->setPalette(palette);
    }
    label->move(position);
    label->SetCaption(caption);
    return label;
}

} // namespace vorlath
