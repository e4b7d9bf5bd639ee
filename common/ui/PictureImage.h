#pragma once
// A picture of the imaging kit as the toolkit's image, pixel for pixel, at whatever bit depth it has.

#include <wx/image.h>

class CISImageEx;

/// The picture's pixels as an RGB image of its size.
wxImage ToWxImage(const CISImageEx& picture);
