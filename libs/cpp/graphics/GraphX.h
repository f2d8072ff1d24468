#pragma once

namespace MGraphX {

// An abstract drawing surface: lines, spans, rectangles, circles, ellipses
// and flood fills, all drawn through the two pixel operations, so that a
// subclass only has to store pixels. Colours are packed 0xRRGGBB values;
// x runs to the right and y down from the top-left corner.
class GraphX
{
public:
    GraphX() = default;
    GraphX(const GraphX&) = default;
    GraphX& operator=(const GraphX&) = default;
    virtual ~GraphX();

    virtual void setPixel(int x, int y, int colour) = 0;
    virtual int pixel(int x, int y) const = 0;

    // Class-wide values that nothing sets: 0, 0 and false.
    virtual int sharedValueA() const;
    virtual int sharedValueB() const;
    virtual bool sharedFlag() const;

    // Whether (x, y) lies on the surface; the flood fill never leaves it.
    // An unbounded surface answers true everywhere.
    virtual bool contains(int x, int y) const;

    // Both end points included (Bresenham).
    void drawLine(int x1, int y1, int x2, int y2, int colour);
    // Half-open: x from x1 while x < x2, and y from y1 while y < y2.
    void drawHorizontalSpan(int x1, int x2, int y, int colour);
    void drawVerticalSpan(int y1, int y2, int x, int colour);
    void drawRect(int x, int y, int w, int h, int colour);
    void fillRect(int x, int y, int w, int h, int colour);
    void fillCircle(int cx, int cy, int r, int colour);
    void drawCircle(int cx, int cy, int r, int colour);
    void fillEllipse(int cx, int cy, int rx, int ry, int colour);
    void drawEllipse(int cx, int cy, int rx, int ry, int colour);
    // The 4-connected region of the seed's value.
    void floodFill(int x, int y, int colour);
    // Fills the span through (x, y) and, depth first, every span that
    // touches it on the row y + direction and, beyond the parent span
    // [parentLeft, parentRight], on the row y - direction. Returns the
    // right end of the span through (x, y).
    int fillSpanRecursive(int x, int y, int direction, int parentLeft, int parentRight, int colour);

private:
    static int s_sharedValueA;
    static int s_sharedValueB;
    static bool s_sharedFlag;
};

} // namespace MGraphX
