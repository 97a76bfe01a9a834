#pragma once

// The painted landscapes: the launcher's picture, the quiz's two hidden
// pictures and the colour lab's start picture, each at its design size times
// `scale` (1, 2 or 3: the pictures for screens at 100 %, 200 % and 300 %).

#include <QImage>

namespace makeassets {

QImage paintAboutPicture(int scale);      // ridge above a misty grassland, 629 × 472
QImage paintMeadowPicture(int scale);     // mountains over a meadow, 629 × 472
QImage paintSunsetPicture(int scale);     // sunset over mountains, 599 × 480
QImage paintSkyPicture(int scale);        // blue sky with white clouds, 640 × 480

} // namespace makeassets
