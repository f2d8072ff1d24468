/*
 * Declares the three concrete channel-plane images, over byte, float and double samples. Each only
 * names its constructors and destructor and inherits storage, pixel access and levels work from
 * ImageProcessT<T>.
 */
#pragma once

#include "graphics/ImageProcessT.h"

namespace MGraphX {

// The channel-plane image over bytes: the one used for processing.
class ImageProcess : public ImageProcessT<uchar>
{
public:
    explicit ImageProcess(const char* fileName);
    // Depth 1, 8 or anything else, which gets three planes; fill is the sample for 1 and 8 and a
    // packed 0xRRGGBB value otherwise.
    ImageProcess(const int& depth, const int& width, const int& height, const int& fill);
    explicit ImageProcess(const QImage& picture);
    ImageProcess(const ImageProcess& other);
    ~ImageProcess() override;
};

class ImageProcessFloat : public ImageProcessT<float>
{
public:
    explicit ImageProcessFloat(const char* fileName);
    ImageProcessFloat(const int& depth, const int& width, const int& height, const int& fill);
    explicit ImageProcessFloat(const QImage& picture);
    ImageProcessFloat(const ImageProcessFloat& other);
    ~ImageProcessFloat() override;
};

class ImageProcessDouble : public ImageProcessT<double>
{
public:
    explicit ImageProcessDouble(const char* fileName);
    ImageProcessDouble(const int& depth, const int& width, const int& height, const int& fill);
    explicit ImageProcessDouble(const QImage& picture);
    ImageProcessDouble(const ImageProcessDouble& other);
    ~ImageProcessDouble() override;
};

} // namespace MGraphX
