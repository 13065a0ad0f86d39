#pragma once
// The colours a comparison paints the parameter dialogs' controls with, and
// the digits their numbered captions use.
#include <QColor>
#include <QString>

class QPalette;
class QWidget;

namespace kx9 {

// A colour code of the option file: 0x00BBGGRR, or 0x80000000 plus a system
// colour index, which is taken from the palette role that plays the same part
// here (button face, window, highlight ...). Other high bytes are ignored.
QColor ColorFromCode(int code, const QPalette &palette);

// Paints the background of a control (number box, list, radio group) in
// `color`, the way the dialogs show a comparison.
void SetControlColor(QWidget *control, const QColor &color);

} // namespace kx9
