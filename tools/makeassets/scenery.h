#pragma once

// The painted landscapes: the launcher's picture, the quiz's two hidden
// pictures and the colour lab's start picture.

#include <QImage>

namespace makeassets {

QImage paintAboutPicture();      // ridge above a misty grassland, 629 × 472
QImage paintMeadowPicture();     // mountains over a meadow, 629 × 472
QImage paintSunsetPicture();     // sunset over mountains, 599 × 480
QImage paintSkyPicture();        // blue sky with white clouds, 640 × 480

} // namespace makeassets
