#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace vorlath {

// The help window: the program's name and version and the read-only help text.
// It holds no state; "How to use" makes a new one for every showing.
class TFormAbout : public QDialog {
  public:
    // The result of Exit and of the close box.
    static constexpr int ModalResultCancel = 2;

    explicit TFormAbout(QWidget* parent = nullptr);

    void reject() override;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;
    QTextEdit* RichEdit1;
};

} // namespace vorlath
