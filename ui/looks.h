// The looks of the controls that carry meaning, and the pixel-sized fonts of the layouts.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace phasorama {

inline const QColor kCream(255, 251, 240);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kLime(0, 255, 0);

// The .ui files can only hold point sizes, while the layouts are drawn for fonts of a given
// pixel height. Every control that carries the dynamic property "pixelSize" gets its font set
// to that height here, and every one that carries "autoSize" is then sized to its text.
void ApplyPixelFonts(QWidget& root);

// A box's background or text colour; nothing gives back the palette's own, so that a
// change of theme still reaches the box.
void SetBackground(QLineEdit& box, std::optional<QColor> colour);
void SetTextColour(QLineEdit& box, std::optional<QColor> colour);

// Whether the Tab key stops at the control; the mouse reaches it either way.
void SetTabStop(QWidget& control, bool on);

// Shows the picture at its own size, read from the file anew at every call, or raises a
// ProgramError naming the file by its full path.
void LoadPicture(QLabel& box, const QString& path);

} // namespace phasorama
