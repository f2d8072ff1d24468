#pragma once

// A flag that may also be unknown: 0 false, 1 true, 1000 unknown.
class TriStateFlag
{
public:
    static constexpr int unknown = 1000;

    TriStateFlag(int value)
        : m_value(value)
    {
    }
    TriStateFlag(bool value)
        : m_value(value ? 1 : 0)
    {
    }
    TriStateFlag(const TriStateFlag& other) = default;

    TriStateFlag& operator=(const TriStateFlag& other) = default;
    TriStateFlag& operator=(bool value)
    {
        m_value = value ? 1 : 0;
        return *this;
    }
    bool operator==(const TriStateFlag& other) const { return m_value == other.m_value; }
    bool operator!=(const TriStateFlag& other) const { return m_value != other.m_value; }

    // Unknown reads false and sets *ok to false; otherwise *ok is left alone.
    bool toBool(bool* ok = nullptr) const
    {
        if (m_value == unknown) {
            if (ok)
                *ok = false;
            return false;
        }
        return m_value == 1;
    }

private:
    int m_value;
};
