#pragma once

#include <QString>
#include <QStringList>

namespace vorlath {

// The lines of the help window, leading spaces kept; empty lines are empty.
QStringList HelpLines();

// The lines joined with line breaks, as the help window shows them.
QString HelpText();

} // namespace vorlath
