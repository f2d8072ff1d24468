#pragma once

// Seeded mutation of test inputs, for the mutation tests of every parser.
// A Mutator holds a recipe: the kinds of edit it may make (each added kind
// is one more equal chance; a kind added twice comes twice as often) and
// how many edits a mutation makes at most. Each mutation applies one to
// that many edits, chosen by the test's seeded generator, to a copy of the
// seed text, so a run is the same every time.
//
// Text is QByteArray (units are bytes) or QString (units are UTF-16 code
// units).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QVector>

#include <functional>
#include <type_traits>
#include <utility>

namespace Mutation {

// The values a size or count field is set to: half the time a small or
// near value, else any 32-bit value.
enum class FieldValue {
    SmallOrAny,    // 0 to 7
    NearSizeOrAny, // the text's length, give or take 8
    Any,
};

template <typename Text>
class Mutator
{
public:
    using Edit = std::function<void(Text&, QRandomGenerator&)>;

    explicit Mutator(int mostEdits)
        : m_mostEdits(mostEdits)
    {
    }

    // Where replaced and inserted units come from: the pool; with alsoAny,
    // half of them are any unit instead. Without a pool every unit is any.
    Mutator& pool(Text units, bool alsoAny = false)
    {
        m_pool = std::move(units);
        m_alsoAny = alsoAny;
        return *this;
    }

    // One bit of one unit inverted.
    Mutator& flipBit()
    {
        return add([](Text& text, QRandomGenerator& rng) {
            if (text.isEmpty())
                return;
            const int at = int(rng.bounded(text.size()));
            text[at] = fromCode(code(text.at(at)) ^ (1u << rng.bounded(UnitBits)));
        });
    }

    // One unit replaced by a drawn one.
    Mutator& replace()
    {
        return addDrawing([](const Mutator& self, Text& text, QRandomGenerator& rng) {
            if (text.isEmpty())
                return;
            const int at = int(rng.bounded(text.size()));
            text[at] = self.drawn(rng);
        });
    }

    // A drawn unit inserted.
    Mutator& insert()
    {
        return addDrawing([](const Mutator& self, Text& text, QRandomGenerator& rng) {
            text.insert(place(text, rng), self.drawn(rng));
        });
    }

    // One of the pieces inserted.
    Mutator& insertPiece(QList<Text> pieces)
    {
        return add([pieces](Text& text, QRandomGenerator& rng) {
            text.insert(place(text, rng), pieces.at(int(rng.bounded(pieces.size()))));
        });
    }

    // 1 to most units removed.
    Mutator& remove(int most = 1)
    {
        return add([most](Text& text, QRandomGenerator& rng) {
            if (!text.isEmpty())
                text.remove(int(rng.bounded(text.size())), 1 + int(rng.bounded(most)));
        });
    }

    // The end cut off at a random place.
    Mutator& truncate()
    {
        return add([](Text& text, QRandomGenerator& rng) { text.truncate(place(text, rng)); });
    }

    // A copy of up to most units, taken from a random place, inserted at
    // another: tags, keys and fields come twice.
    Mutator& copySlice(int most)
    {
        return add([most](Text& text, QRandomGenerator& rng) {
            if (text.isEmpty())
                return;
            const Text slice = text.mid(int(rng.bounded(text.size())), 1 + int(rng.bounded(most)));
            text.insert(place(text, rng), slice);
        });
    }

    // A 32-bit field at one of the offsets set to a small, near or hostile
    // value; the bytes of it that lie inside the text are written.
    Mutator& sizeField(QVector<int> offsets, FieldValue values, bool bigEndian = false)
    {
        return add([offsets, values, bigEndian](Text& text, QRandomGenerator& rng) {
            const int at = offsets.at(int(rng.bounded(offsets.size())));
            quint32 value = rng.generate();
            if (values != FieldValue::Any && rng.bounded(2)) {
                value = values == FieldValue::SmallOrAny ? rng.bounded(8u)
                                                         : quint32(text.size()) + rng.bounded(16u) - 8;
            }
            for (int i = 0; i < 4 && at + i < text.size(); ++i)
                text[at + i] = fromCode((value >> (8 * (bigEndian ? 3 - i : i))) & 0xFF);
        });
    }

    // An edit of the test's own.
    Mutator& add(Edit edit)
    {
        return addDrawing([edit](const Mutator&, Text& text, QRandomGenerator& rng) { edit(text, rng); });
    }

    Text operator()(Text text, QRandomGenerator& rng) const
    {
        const int edits = 1 + int(rng.bounded(m_mostEdits));
        for (int e = 0; e < edits; ++e)
            m_edits.at(int(rng.bounded(m_edits.size())))(*this, text, rng);
        return text;
    }

private:
    // Edits get the mutator at each call, not when they are added, so a
    // copied mutator draws from its own pool.
    using DrawingEdit = std::function<void(const Mutator&, Text&, QRandomGenerator&)>;

    Mutator& addDrawing(DrawingEdit edit)
    {
        m_edits.append(std::move(edit));
        return *this;
    }

    static constexpr int UnitBits = 8 * int(sizeof(typename Text::value_type));

    static uint code(char c) { return uchar(c); }
    static uint code(QChar c) { return c.unicode(); }
    static typename Text::value_type fromCode(uint value)
    {
        return typename Text::value_type(static_cast<std::conditional_t<UnitBits == 8, char, ushort>>(value));
    }

    // A place in the text, its end included.
    static int place(const Text& text, QRandomGenerator& rng)
    {
        return text.isEmpty() ? 0 : int(rng.bounded(text.size()));
    }

    typename Text::value_type drawn(QRandomGenerator& rng) const
    {
        if (m_pool.isEmpty() || (m_alsoAny && rng.bounded(2)))
            return fromCode(rng.bounded(1u << UnitBits));
        return m_pool.at(int(rng.bounded(m_pool.size())));
    }

    int m_mostEdits;
    Text m_pool;
    bool m_alsoAny = false;
    QVector<DrawingEdit> m_edits;
};

// The parsers' file mutation: bit flips, a cut end, or a size or count
// field at one of the given offsets set near the file's length or to any
// value; one to three edits.
inline QByteArray mutated(const QByteArray& bytes, const QVector<int>& fields, QRandomGenerator& rng,
                          bool bigEndian = false)
{
    return Mutator<QByteArray>(3)
        .flipBit()
        .truncate()
        .sizeField(fields, FieldValue::NearSizeOrAny, bigEndian)(bytes, rng);
}

// Rewrites a file in place. Truncating a file to nothing and filling it
// again costs milliseconds on file systems that discard freed blocks; a
// size change within its last block costs nothing.
inline bool writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size() && file.resize(bytes.size());
}

} // namespace Mutation
