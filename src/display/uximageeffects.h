#pragma once

class QImage;

// Pixel effects shared by the star painter and its tests; both work on ARGB32 images.
namespace UxImageEffects
{
// Moves every colour towards its gray value by value (0..1); alpha stays.
void toGray(QImage &image, double value);
// Halves the alpha of every pixel and leaves the colour channels.
void semiTransparent(QImage &image);
}
