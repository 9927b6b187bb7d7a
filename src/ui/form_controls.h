#pragma once

#include "ui/caption_label.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

namespace vorlath {

// The windows' font, "MS Sans Serif" where the system has it (the system's
// sans-serif font stands in elsewhere), with the character height in pixels.
QFont FormFont(int pixelHeight, bool bold = false);

// A check box or radio button that reacts to clicks anywhere on its area, not
// only on its box and caption, so that its whole layout width is clickable.
template <class Button> class WholeAreaButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& position) const override {
        return this->rect().contains(position);
    }
};

// A label at a fixed position that sizes itself to its caption.
CaptionLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint position,
                        const QFont& font, const QColor& textColour = QColor());

} // namespace vorlath
