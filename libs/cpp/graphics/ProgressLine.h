#pragma once

namespace MGraphX {

// A progress value from 0 to 100 that never decreases, with five integers
// kept for whoever made it.
class ProgressLine
{
public:
    ProgressLine(const int& a, const int& b, const int& c, const int& d, const int& e);
    virtual ~ProgressLine();

    // Empty hooks for subclasses.
    virtual void hookA();
    virtual void hookB();

    int value() const { return m_value; }
    // index 0..4: the constructor's arguments in order.
    int parameter(int index) const;

    // Ignores v < 0; otherwise raises the value to min(v, 100).
    void setValue(const int& v);
    // Ignores d < 0; otherwise adds d, capped at 100.
    void addValue(const int& d);

private:
    int m_value = 0;
    int m_parameters[5];
};

} // namespace MGraphX
