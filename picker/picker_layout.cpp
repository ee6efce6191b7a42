/*
 * Creates the picking plane and the three hidden boxes that hold the base planes, and stores their
 * pointers in the caller's PickerControls.
 */
#include "picker_layout.h"

#include "platform/cursors.h"
#include "platform/twips.h"

namespace tavrel::picker {

void buildPickingPlane(PickerControls& c, QWidget* form, const QRect& plane, const std::array<QPoint, 3>& holders,
                       QImage (*basePlane)(int))
{
    c.tavrel = new platform::PictureBox(form);
    c.tavrel->setGeometry(plane);
    c.tavrel->setBackColor(platform::kBlack);
    c.tavrel->setMouseIcon(platform::crossHairCursor());
    c.tavrel->setToolTip(QStringLiteral("Click to Lock"));
    c.tavrel->takePointerInOwnWindow();
    for (int i = 0; i < 3; ++i) {
        auto* holder = new platform::PictureBox(form);
        holder->setGeometry(QRect(platform::px(holders[i].x()), platform::px(holders[i].y()), plane.width(),
                                  plane.height()));
        // The same i selects the plane and its slot in dumyPic. MainForm::load relies on this
        // pairing when it copies holder i to thumbnail i.
        holder->setPicture(basePlane(i));
        holder->setFocusPolicy(Qt::NoFocus);
        holder->hide();
        c.dumyPic[i] = holder;
    }
}

} // namespace tavrel::picker
