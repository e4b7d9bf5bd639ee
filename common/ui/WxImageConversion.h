#pragma once
// Pictures across the GUI edge: the image object's pixels as a wx image and back.

#include <wx/image.h>

class CISImageEx;

/// The picture's pixels at any depth; a picture without pixels gives an image that is not Ok.
wxImage ToWxImage(const CISImageEx& picture);
/// The image's pixels as a 24-bit picture; false (the picture emptied) when the image is not Ok.
[[nodiscard]] bool FromWxImage(const wxImage& image, CISImageEx& picture);
