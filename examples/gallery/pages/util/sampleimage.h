#pragma once

#include <QPixmap>

// A landscape of gradients and shapes, 960 × 640: larger than the space the region selectors get.
QPixmap sampleLandscape();
