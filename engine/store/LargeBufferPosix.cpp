#include "store/LargeBuffer.h"

#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace parolex {

void *LargeBuffer::mapZeroPages(qsizetype size)
{
    void *memory = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a hint: without large pages the buffer works the same, just slower to fill.
    ::madvise(memory, size_t(size), MADV_HUGEPAGE);
#endif
#ifdef MADV_DONTDUMP
    // Passwords have no place in a core file, not even in one that root asks for (gcore).
    ::madvise(memory, size_t(size), MADV_DONTDUMP);
#endif
    return memory;
}

void LargeBuffer::wipeProvidedPages(void *memory, qsizetype size)
{
    const qsizetype page = qsizetype(::sysconf(_SC_PAGESIZE));
    const qsizetype pages = (size + page - 1) / page;
    std::vector<unsigned char> present(static_cast<size_t>(pages));
    auto *bytes = static_cast<unsigned char *>(memory);
    if (::mincore(memory, size_t(size), present.data()) != 0) {
        // Not known which pages are there: all of them, whatever it costs.
        sodium_memzero(memory, size_t(size));
        return;
    }
    // Runs of present pages in one call each: a run's pages are mostly all there.
    for (qsizetype first = 0; first < pages;) {
        if (!(present[size_t(first)] & 1)) {
            ++first;
            continue;
        }
        qsizetype end = first + 1;
        while (end < pages && (present[size_t(end)] & 1))
            ++end;
        sodium_memzero(bytes + first * page, size_t(qMin(end * page, size) - first * page));
        first = end;
    }
}

void LargeBuffer::unmapPages(void *memory, qsizetype size)
{
    ::munmap(memory, size_t(size));
}

} // namespace parolex
