#pragma once

#include <QString>

class QWidget;

namespace vorlath {

// The editor's modal boxes. Their texts quote paths, names and typed text,
// which are never markup: they are shown as plain text.

// A message with an OK button.
void ShowPlainMessage(QWidget* parent, const QString& text);
// A question with Yes and No, No the default; true for Yes.
bool AskPlainQuestion(QWidget* parent, const QString& text);

} // namespace vorlath
