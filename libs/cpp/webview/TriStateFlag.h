#pragma once

// A flag that may also be unknown: 0 false, 1 true, 1000 unknown.
class TriStateFlag
{
public:
    static constexpr int unknown = 1000;

    TriStateFlag(int value)
        : value_(value)
    {
    }
    TriStateFlag(bool value)
        : value_(value ? 1 : 0)
    {
    }
    TriStateFlag(const TriStateFlag& other) = default;

    TriStateFlag& operator=(const TriStateFlag& other) = default;
    TriStateFlag& operator=(bool value)
    {
        value_ = value ? 1 : 0;
        return *this;
    }
    bool operator==(const TriStateFlag& other) const { return value_ == other.value_; }
    bool operator!=(const TriStateFlag& other) const { return value_ != other.value_; }

    // Unknown reads false and sets *ok to false; otherwise *ok is left alone.
    bool toBool(bool* ok = nullptr) const
    {
        if (value_ == unknown) {
            if (ok)
                *ok = false;
            return false;
        }
        return value_ == 1;
    }

private:
    int value_;
};
