#pragma once

#include "MTools/Error.h"

#include <QtGlobal>

namespace MTools {

// A reference-counted owning handle. All handles copied from one another
// share a heap block holding the count and the object; the last one to let go
// deletes the object (through its virtual destructor) and the block.
//
// Counting is plain, not atomic: a handle and its copies belong to one thread.
template <typename T>
class SharedHandle
{
public:
    SharedHandle() = default;

    // Takes ownership of a newly created object (null is allowed: get() then
    // answers null rather than throwing).
    explicit SharedHandle(T* object) : m_block(new Block{1, object}) {}

    SharedHandle(const SharedHandle& other) : m_block(other.m_block)
    {
        if (m_block)
            ++m_block->count;
    }

    ~SharedHandle() { release(); }

    SharedHandle& operator=(const SharedHandle& other) { return assign(other); }

    SharedHandle& assign(const SharedHandle& other)
    {
        if (this == &other)
            return *this;
        release();
        m_block = other.m_block;
        if (m_block)
            ++m_block->count;
        return *this;
    }

    // Lets go of the shared block; the handle is empty afterwards.
    void release()
    {
        Block* block = m_block;
        m_block = nullptr;
        if (!block || --block->count > 0)
            return;
        delete block->object;
        delete block;
    }

    // Whether the handle holds no block (get() would throw).
    bool isNull() const { return m_block == nullptr; }

    // The owned object; throws MTools::Error "Null handle" when empty.
    T* get()
    {
        if (!m_block)
            throw Error("Null handle");
        return m_block->object;
    }

    const T* get() const
    {
        if (!m_block)
            throw Error("Null handle");
        return m_block->object;
    }

private:
    struct Block
    {
        qint32 count;
        T* object;
    };

    Block* m_block = nullptr;
};

} // namespace MTools
