#pragma once

#include <QHash>
#include <QLabel>

#include <functional>
#include <string_view>

namespace vorlath {

// A label that sizes itself to its caption, trailing spaces included (the swatch
// captions are padded so that the lit labels line up), also when its font
// changes, and reports clicks.
class CaptionLabel : public QLabel {
  public:
    explicit CaptionLabel(const QString& caption, QWidget* parent = nullptr);

    // Replaces the caption and resizes the label to it.
    void SetCaption(const QString& caption);
    void SetCaption(std::string_view caption);
    // Sets the background colour and paints it.
    void SetColour(const QColor& colour);
    QColor Colour() const;

    QSize sizeHint() const override;

    std::function<void()> OnClick;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ShowCaption(const QString& caption);
    // Resizes the label to its caption in its font.
    void FitCaption();

    bool Pressed_ = false;
    // Widths of the captions laid out lately in the label's font, so that a
    // label that goes back and forth between a few captions (a status, a
    // warning) lays each out once.
    mutable QHash<QString, int> Widths_;
};

} // namespace vorlath
