// Three-dimensional borders drawn with a form's own pen: four bands that lighten or
// darken what is already there, then four black or white edge lines. The form's
// DrawWidth and DrawMode are restored afterwards; what was drawn stays.
#pragma once

#include "platform/drawing_form.h"

class QObject;

namespace tavrel::compact {

// A raised border along the form's outer edges.
void drawFormBorder(platform::DrawingForm& form);

// A raised or sunken frame around the control, whose "Left", "Top", "Width" and
// "Height" are read by name and taken as positions on the form. A control lacking one
// of them throws std::invalid_argument before anything is drawn.
void drawRaisedFrame(const QObject& control, platform::DrawingForm& form);
void drawSunkenFrame(const QObject& control, platform::DrawingForm& form);

} // namespace tavrel::compact
