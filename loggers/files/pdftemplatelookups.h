#pragma once

#include "loggers/files/cpdftemplate.h"

#include <QList>

// What the post-processing of the two-channel p1 and the box loggers' templates searches on one page, in its order:
// the labels (as searched in a Latin template) and the markers. The template writers check user
// texts against these lists and the tests check the post-processed files by them.
namespace PdfTemplateLookUps {

// The first page, or the humidity page, of a p1LcdRi template.
QList<CPdfTemplate::LookUp> P1LcdRi(bool tripLimit, bool humidityPage);
// A page of a p1Ri template: humidityPage for the second page of a humidity logger, bookmarks
// false for the high-temperature pages, which have no bookmarks row.
QList<CPdfTemplate::LookUp> P1Ri(bool tripLimit, bool humidityPage, bool bookmarks);
// The one page of a box logger's template (the sensor serial included).
QList<CPdfTemplate::LookUp> Tuvo();

} // namespace PdfTemplateLookUps
