#pragma once

#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <vector>

#include "drawings/Drawing.h"

// The small pictures of the tolerance window: 200 x 117, shown on the screen only, kept
// under tolerance/ so that their files are tolerance/<picture>.jpg.
namespace drawings {

inline constexpr QSize TolerancePictureSize(200, 117);

// The picture named as the tolerance window names it ("Ch1", "Image4"), lettered in the
// small lettering.
Drawing tolerancePicture(const QString& picture, void (*draw)(QPainter&));

// A leader from a tolerance frame to the surface it limits: thin lines through the
// points, the arrowhead on the last one.
void frameLeader(QPainter& painter, const QList<QPointF>& points);

// A measuring tip touching a surface at `contact`, its stem running off along `angle`
// (degrees counter-clockwise on paper), drawn in thin lines over what lies beneath.
void measuringTip(QPainter& painter, QPointF contact, double angle, double length = 26);

// The pictures of parameters 1 to 10, one group per file.
std::vector<Drawing> sectionPictures();     // the hob in section with its run-out frames
std::vector<Drawing> rakeFacePictures();    // the rake face and its measured curve
std::vector<Drawing> flutePitchPictures();  // the circular pitch of the flutes
std::vector<Drawing> toothFormPictures();   // the flute direction, tooth profile and thickness

}  // namespace drawings
