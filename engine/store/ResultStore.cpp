/*
 * Holds the result list as a deque of segments, each either a range of a shared block's rows or a
 * packed run of inserted UTF-8 passwords, with the front segment at the top of the list. locate()
 * turns a list row into a segment and an offset by walking the segments in order; text() and
 * indexOf() then read from the block or from the packed bytes. m_size is kept equal to the sum of
 * the segments' counts.
 */
#include "store/ResultStore.h"

#include "store/Wipe.h"

#include <QScopeGuard>
#include <cstring>
#include <limits>
#include <utility>

namespace parolex {

ResultStore::~ResultStore()
{
    clear();
}

ResultStore::ResultStore(ResultStore &&other) noexcept
    : m_segments(std::move(other.m_segments)), m_size(std::exchange(other.m_size, 0))
{
    // A moved-from deque is left in an unspecified state, so it is emptied here; the other store
    // is then a valid empty one.
    other.m_segments.clear();
}

ResultStore &ResultStore::operator=(ResultStore &&other) noexcept
{
    if (this != &other) {
        clear();
        m_segments = std::move(other.m_segments);
        other.m_segments.clear();
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void ResultStore::clear()
{
    for (Segment &segment : m_segments)
        wipe(segment.packed);
    m_segments.clear();
    m_size = 0;
}

void ResultStore::append(const SharedPasswordBlock &block, qsizetype first, qsizetype count)
{
    if (count <= 0)
        return;
    m_size += count;
    if (!m_segments.empty()) {
        Segment &last = m_segments.back();
        // Rows that continue the last segment's range in the same block only extend it, so a run
        // appended batch by batch stays one segment.
        if (last.block == block && last.first + last.count == first) {
            last.count += count;
            return;
        }
    }
    Segment segment;
    segment.block = block;
    segment.first = first;
    segment.count = count;
    m_segments.push_back(std::move(segment));
}

void ResultStore::insertAtTop(QStringView password)
{
    QByteArray utf8 = password.toUtf8();
    const auto wipeCopy = qScopeGuard([&utf8] { wipe(utf8); });
    // A new front segment is needed when the front holds block rows, or when the packed bytes
    // would outgrow the 32-bit end offsets.
    const bool roomInFront = !m_segments.empty() && !m_segments.front().block &&
                             quint64(m_segments.front().packed.size()) + quint64(utf8.size()) <=
                                 std::numeric_limits<quint32>::max();
    if (!roomInFront)
        m_segments.emplace_front();
    Segment &front = m_segments.front();
    if (front.packed.capacity() - front.packed.size() < utf8.size()) {
        // Grown here rather than by append(), which would hand the old storage back with
        // its passwords in it.
        QByteArray grown;
        // Doubling the capacity keeps insertion amortised constant; a fresh, empty segment
        // reserves just the password's size.
        grown.reserve(qMax(2 * front.packed.capacity(), front.packed.size() + utf8.size()));
        grown.append(front.packed);
        wipe(front.packed);
        front.packed = std::move(grown);
    }
    front.packed.append(utf8);
    front.ends.push_back(quint32(front.packed.size()));
    ++front.count;
    ++m_size;
}

const ResultStore::Segment *ResultStore::locate(qsizetype row, qsizetype &offset) const
{
    if (row < 0 || row >= m_size)
        return nullptr;
    for (const Segment &segment : m_segments) {
        if (row < segment.count) {
            offset = row;
            return &segment;
        }
        row -= segment.count;
    }
    return nullptr;
}

QString ResultStore::packedText(const Segment &segment, qsizetype offset)
{
    // ends[i] is the offset just past password i, newest last. For packed "abxyz" with ends {2,
    // 5}, offset 0 is entry 1, bytes 2 to 5, "xyz".
    const qsizetype entry = segment.count - 1 - offset;
    const qsizetype begin = entry > 0 ? segment.ends[size_t(entry - 1)] : 0;
    const qsizetype end = segment.ends[size_t(entry)];
    return QString::fromUtf8(segment.packed.constData() + begin, end - begin);
}

QString ResultStore::text(qsizetype row) const
{
    qsizetype offset = 0;
    const Segment *segment = locate(row, offset);
    if (!segment)
        return {};
    if (segment->block)
        return segment->block->text(segment->first + offset);
    return packedText(*segment, offset);
}

qsizetype ResultStore::indexOf(QStringView password) const
{
    qsizetype top = 0;
    QByteArray utf8;
    for (const Segment &segment : m_segments) {
        if (segment.block) {
            const QByteArray indices = segment.block->indicesOf(password);
            // An empty result means the password has no form in this block's alphabet, so its rows
            // are skipped; otherwise each row is compared, first byte before the rest.
            if (!indices.isEmpty()) {
                const int width = segment.block->width();
                const quint8 *rows = segment.block->row(segment.first);
                const auto firstIndex = quint8(indices[0]);
                for (qsizetype i = 0; i < segment.count; ++i) {
                    const quint8 *row = rows + i * width;
                    if (row[0] == firstIndex && std::memcmp(row, indices.constData(), size_t(width)) == 0)
                        return top + i;
                }
            }
        } else {
            // The UTF-8 form is made once, at the first packed segment reached, and not at all if
            // none is.
            if (utf8.isNull())
                utf8 = password.toUtf8();
            for (qsizetype offset = 0; offset < segment.count; ++offset) {
                const qsizetype entry = segment.count - 1 - offset;
                const qsizetype begin = entry > 0 ? segment.ends[size_t(entry - 1)] : 0;
                const qsizetype end = segment.ends[size_t(entry)];
                if (end - begin == utf8.size() && std::memcmp(segment.packed.constData() + begin,
                                                              utf8.constData(), size_t(end - begin)) == 0)
                    return top + offset;
            }
        }
        top += segment.count;
    }
    return -1;
}

} // namespace parolex
