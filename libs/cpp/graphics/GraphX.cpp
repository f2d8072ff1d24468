#include "graphics/GraphX.h"

#include <QtGlobal>

#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace MGraphX {

int GraphX::s_sharedValueA = 0;
int GraphX::s_sharedValueB = 0;
bool GraphX::s_sharedFlag = false;

GraphX::~GraphX() = default;

int GraphX::sharedValueA() const
{
    return s_sharedValueA;
}

int GraphX::sharedValueB() const
{
    return s_sharedValueB;
}

bool GraphX::sharedFlag() const
{
    return s_sharedFlag;
}

bool GraphX::contains(int, int) const
{
    return true;
}

void GraphX::drawLine(int x1, int y1, int x2, int y2, int colour)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    if (dx > dy) {
        if (x2 < x1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int step = y1 > y2 ? -1 : 1;
        int error = dx;
        int y = y1;
        for (int x = x1;; ++x) {
            setPixel(x, y, colour);
            if (x == x2)
                break;
            error -= 2 * dy;
            if (error <= 0) {
                error += 2 * dx;
                y += step;
            }
        }
    } else {
        if (y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int step = x1 > x2 ? -1 : 1;
        int error = dy;
        int x = x1;
        for (int y = y1;; ++y) {
            setPixel(x, y, colour);
            if (y == y2)
                break;
            error -= 2 * dx;
            if (error <= 0) {
                error += 2 * dy;
                x += step;
            }
        }
    }
}

void GraphX::drawHorizontalSpan(int x1, int x2, int y, int colour)
{
    for (int x = x1; x < x2; ++x)
        setPixel(x, y, colour);
}

void GraphX::drawVerticalSpan(int y1, int y2, int x, int colour)
{
    for (int y = y1; y < y2; ++y)
        setPixel(x, y, colour);
}

void GraphX::drawRect(int x, int y, int w, int h, int colour)
{
    if (w > 0) {
        drawHorizontalSpan(x, x + w, y, colour);
        drawHorizontalSpan(x, x + w, y + h - 1, colour);
    }
    // The bottom row already holds both bottom corners; the left column
    // draws its corner again, the right one stops above it.
    drawVerticalSpan(y + 1, y + h, x, colour);
    drawVerticalSpan(y + 1, y + h - 1, x + w - 1, colour);
}

void GraphX::fillRect(int x, int y, int w, int h, int colour)
{
    for (int row = y + h - 1; row >= y; --row)
        drawHorizontalSpan(x, x + w, row, colour);
}

// Midpoint circles. The outline and the disc step differently (the disc's
// error falls by one more per step) and the disc's spans leave out the
// right-most column.
void GraphX::drawCircle(int cx, int cy, int r, int colour)
{
    int i = 0;
    int j = r;
    int e = r;
    do {
        if (e < 0) {
            --j;
            e += 2 * j;
        }
        setPixel(cx + i, cy + j, colour);
        setPixel(cx - i, cy + j, colour);
        setPixel(cx + i, cy - j, colour);
        setPixel(cx - i, cy - j, colour);
        setPixel(cx + j, cy + i, colour);
        setPixel(cx - j, cy + i, colour);
        setPixel(cx + j, cy - i, colour);
        setPixel(cx - j, cy - i, colour);
        e -= 2 * i + 1;
        ++i;
    } while (j >= i);
}

void GraphX::fillCircle(int cx, int cy, int r, int colour)
{
    int i = 0;
    int j = r;
    int e = r;
    do {
        if (e < 0) {
            --j;
            e += 2 * j;
        }
        drawHorizontalSpan(cx - j, cx + j, cy - i, colour);
        drawHorizontalSpan(cx - j, cx + j, cy + i, colour);
        drawHorizontalSpan(cx - i, cx + i, cy - j, colour);
        drawHorizontalSpan(cx - i, cx + i, cy + j, colour);
        ++i;
        e -= 2 * i;
    } while (j >= i);
}

namespace {

// The circle stepping on the longer radius R, with the shorter axis scaled
// by the 16.16 factor k = shorter * 65536 / R. visit(i, j, si, sj) gets the
// step's coordinates and their scaled forms.
template <typename Visit>
void stepEllipse(int rx, int ry, Visit visit)
{
    const int longer = rx > ry ? rx : ry;
    const int shorter = rx > ry ? ry : rx;
    const qint64 k = qint64(shorter) * 65536 / longer;
    int i = 0;
    int j = longer;
    int e = longer;
    qint64 si = 0; // i * k, kept as a running sum
    do {
        if (e < 0) {
            --j;
            e += 2 * j;
        }
        visit(i, j, int(si >> 16), int((qint64(j) * k) >> 16));
        e -= 2 * i + 1;
        ++i;
        si += k;
    } while (j >= i);
}

} // namespace

void GraphX::drawEllipse(int cx, int cy, int rx, int ry, int colour)
{
    // Both radii 0 would scale by 0 / 0: the ellipse is its centre.
    if ((rx > ry ? rx : ry) == 0) {
        setPixel(cx, cy, colour);
        return;
    }
    const bool wide = rx > ry;
    stepEllipse(rx, ry, [&](int i, int j, int si, int sj) {
        if (wide) {
            setPixel(cx + i, cy + sj, colour);
            setPixel(cx - i, cy + sj, colour);
            setPixel(cx + i, cy - sj, colour);
            setPixel(cx - i, cy - sj, colour);
            setPixel(cx + j, cy + si, colour);
            setPixel(cx - j, cy + si, colour);
            setPixel(cx + j, cy - si, colour);
            setPixel(cx - j, cy - si, colour);
        } else {
            setPixel(cx + si, cy + j, colour);
            setPixel(cx - si, cy + j, colour);
            setPixel(cx + si, cy - j, colour);
            setPixel(cx - si, cy - j, colour);
            setPixel(cx + sj, cy + i, colour);
            setPixel(cx - sj, cy + i, colour);
            setPixel(cx + sj, cy - i, colour);
            setPixel(cx - sj, cy - i, colour);
        }
    });
}

void GraphX::fillEllipse(int cx, int cy, int rx, int ry, int colour)
{
    if ((rx > ry ? rx : ry) == 0)
        return;
    const bool wide = rx > ry;
    stepEllipse(rx, ry, [&](int i, int j, int si, int sj) {
        if (wide) {
            drawHorizontalSpan(cx - i, cx + i, cy - sj, colour);
            drawHorizontalSpan(cx - i, cx + i, cy + sj, colour);
            drawHorizontalSpan(cx - j, cx + j, cy - si, colour);
            drawHorizontalSpan(cx - j, cx + j, cy + si, colour);
        } else {
            drawHorizontalSpan(cx - si, cx + si, cy - j, colour);
            drawHorizontalSpan(cx - si, cx + si, cy + j, colour);
            drawHorizontalSpan(cx - sj, cx + sj, cy - i, colour);
            drawHorizontalSpan(cx - sj, cx + sj, cy + i, colour);
        }
    });
}

void GraphX::floodFill(int x, int y, int colour)
{
    // The seed has no parent span: an empty one, so that the row above the
    // seed is looked at over the seed's whole span, its own column included.
    if (x == INT_MIN)
        return;
    fillSpanRecursive(x, y, +1, x, x - 1, colour);
}

namespace {

// One span of the scan-line fill, with where its scan of the neighbouring
// rows has got to: the depth-first order of a recursive fill, kept on an
// explicit stack so that a region of any height fits.
struct SpanFrame
{
    int y;
    int direction;
    int parentLeft;
    int parentRight;
    int left;
    int right;
    int next;  // the next x to look at on the row being scanned
    int phase; // 0 the row ahead, 1 and 2 the parent's row left and right of the parent span
};

} // namespace

int GraphX::fillSpanRecursive(int x, int y, int direction, int parentLeft, int parentRight, int colour)
{
    if (!contains(x, y))
        return x;
    const int target = pixel(x, y);
    auto matches = [&](int px, int py) { return contains(px, py) && pixel(px, py) == target; };

    std::vector<SpanFrame> stack;
    // Fills the span through (sx, sy) and pushes it; returns its right end.
    auto open = [&](int sx, int sy, int dir, int pLeft, int pRight, bool write) {
        int left = sx;
        while (matches(left - 1, sy))
            --left;
        int right = sx;
        while (matches(right + 1, sy))
            ++right;
        if (!write)
            return right;
        for (int px = left; px <= right; ++px)
            setPixel(px, sy, colour);
        stack.push_back({sy, dir, pLeft, pRight, left, right, left, 0});
        return right;
    };

    // A fill in the seed's own value, or in one that reads back as it, would
    // find its own pixels again without end.
    if (colour == target)
        return open(x, y, direction, parentLeft, parentRight, false);
    const int firstRight = open(x, y, direction, parentLeft, parentRight, true);
    if (pixel(x, y) == target)
        return firstRight;

    while (!stack.empty()) {
        SpanFrame& f = stack.back();
        int scanY = 0;
        int limit = 0;
        if (f.phase == 0) {
            scanY = f.y + f.direction;
            limit = f.right;
        } else if (f.phase == 1) {
            scanY = f.y - f.direction;
            limit = f.parentLeft - 1;
        } else {
            scanY = f.y - f.direction;
            limit = f.right;
        }
        if (f.next > limit) {
            if (f.phase == 0) {
                f.phase = 1;
                f.next = f.left;
            } else if (f.phase == 1) {
                f.phase = 2;
                f.next = f.parentRight + 1;
            } else {
                stack.pop_back();
            }
            continue;
        }
        const int at = f.next;
        if (!matches(at, scanY)) {
            ++f.next;
            continue;
        }
        const int childDirection = f.phase == 0 ? f.direction : -f.direction;
        const int left = f.left;
        const int right = f.right;
        // Pushing may move the frame: it is found again by its index.
        const std::size_t parentIndex = stack.size() - 1;
        const int childRight = open(at, scanY, childDirection, left, right, true);
        stack[parentIndex].next = childRight + 1;
    }
    return firstRight;
}

} // namespace MGraphX
