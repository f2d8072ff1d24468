#pragma once

#include <QtGlobal>

// Sample conversion between 32-bit floats (full scale -1.0 .. +1.0) and the
// integer samples of audio files, in three stages:
//  - floats <-> integer values (one int per sample, the field right-aligned);
//  - integer values <-> packed bytes of 1 to 4 bytes in either byte order;
//  - the 80-bit extended number of an AIFF sample rate -> double.
// Callers supply arrays of the right sizes; nothing allocates or keeps state.
// The converters return 0.
namespace QMMultiMedia {

// Floats to values: scaled (and offset for unsigned kinds), clamped, and
// truncated toward zero. The signed 8-, 16- and 24-bit clamps are symmetric
// (-1.0 gives -127, -32767, -8388607); the 32-bit one is not. Not-a-number
// gives 0.
int floatToS8(const float* source, int* destination, int count);
int floatToU8(const float* source, int* destination, int count);
int floatToS16(const float* source, int* destination, int count);
int floatToShort(const float* source, qint16* destination, int count);
int floatToU16(const float* source, int* destination, int count);
int floatToS24(const float* source, int* destination, int count);
int floatToU24(const float* source, int* destination, int count);
int floatToS32(const float* source, int* destination, int count);

// Values to floats: the field is left-aligned into 32 bits (which applies its
// sign) and scaled by 2^-31; bits above the field's width are ignored.
int s8ToFloat(const int* source, float* destination, int count);
int u8ToFloat(const int* source, float* destination, int count);
int s16ToFloat(const int* source, float* destination, int count);
int u16ToFloat(const int* source, float* destination, int count);
int s24ToFloat(const int* source, float* destination, int count);
int u24ToFloat(const int* source, float* destination, int count);
int s32ToFloat(const int* source, float* destination, int count);
int u32ToFloat(const int* source, float* destination, int count);

// Values to bytes; length is the destination's size in bytes.
int packBytes8(const int* source, void* destination, int length);
int packBytes16(const int* source, void* destination, int length, bool littleEndian);
// Always least significant byte first.
int packBytes24(const int* source, void* destination, int length);
int packBytes32(const int* source, void* destination, int length, bool littleEndian);

// Bytes to values, zero-extended (a 16-bit field gives 0..65535).
int unpackBytes8(const void* source, int* destination, int count);
int unpackBytes16(const void* source, int* destination, int count, bool littleEndian);
int unpackBytes24(const void* source, int* destination, int count, bool littleEndian);
int unpackBytes32(const void* source, int* destination, int count, bool littleEndian);

// Signed fields straight to floats.
int bytes16ToFloat(const void* source, float* destination, int count, bool littleEndian);
int bytes24ToFloat(const void* source, float* destination, int count, bool littleEndian);
int bytes32ToFloat(const void* source, float* destination, int count, bool littleEndian);
// Copies float samples unchanged in either byte order.
int floatToFloat(const void* source, float* destination, int count, bool littleEndian);

// An IEEE 754 80-bit extended number stored most significant byte first.
double extendedToDouble(const void* bytes);

} // namespace QMMultiMedia
