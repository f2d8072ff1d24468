/*
 * Constructors and destructors of the three sample types of the channel-plane image: bytes, float
 * and double. Each passes its arguments unchanged to the matching ImageProcessT constructor, whose
 * definitions and explicit instantiations for these three types sit in ImageProcessT.cpp, so
 * nothing here touches the planes itself.
 */
#include "graphics/ImageProcess.h"

namespace MGraphX {

ImageProcess::ImageProcess(const char* fileName)
    : ImageProcessT<uchar>(fileName)
{
}

ImageProcess::ImageProcess(const int& depth, const int& width, const int& height, const int& fill)
    : ImageProcessT<uchar>(depth, width, height, fill)
{
}

ImageProcess::ImageProcess(const QImage& picture)
    : ImageProcessT<uchar>(picture)
{
}

// The base copy constructor copies each plane and palette the other has, so the copy owns its own
// memory and starts marked as an unchanged copy.
ImageProcess::ImageProcess(const ImageProcess& other)
    : ImageProcessT<uchar>(other)
{
}

ImageProcess::~ImageProcess() = default;

ImageProcessFloat::ImageProcessFloat(const char* fileName)
    : ImageProcessT<float>(fileName)
{
}

ImageProcessFloat::ImageProcessFloat(const int& depth, const int& width, const int& height, const int& fill)
    : ImageProcessT<float>(depth, width, height, fill)
{
}

ImageProcessFloat::ImageProcessFloat(const QImage& picture)
    : ImageProcessT<float>(picture)
{
}

ImageProcessFloat::ImageProcessFloat(const ImageProcessFloat& other)
    : ImageProcessT<float>(other)
{
}

ImageProcessFloat::~ImageProcessFloat() = default;

ImageProcessDouble::ImageProcessDouble(const char* fileName)
    : ImageProcessT<double>(fileName)
{
}

ImageProcessDouble::ImageProcessDouble(const int& depth, const int& width, const int& height, const int& fill)
    : ImageProcessT<double>(depth, width, height, fill)
{
}

ImageProcessDouble::ImageProcessDouble(const QImage& picture)
    : ImageProcessT<double>(picture)
{
}

ImageProcessDouble::ImageProcessDouble(const ImageProcessDouble& other)
    : ImageProcessT<double>(other)
{
}

ImageProcessDouble::~ImageProcessDouble() = default;

} // namespace MGraphX
