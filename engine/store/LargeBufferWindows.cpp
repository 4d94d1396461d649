#include "store/LargeBuffer.h"

#include <sodium.h>
#include <vector>

#include <windows.h>

#include <psapi.h>

namespace parolex {

void *LargeBuffer::mapZeroPages(qsizetype size)
{
    // Committed pages are zero and only become real memory when first touched.
    return VirtualAlloc(nullptr, SIZE_T(size), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void LargeBuffer::wipeProvidedPages(void *memory, qsizetype size)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const qsizetype page = qsizetype(system.dwPageSize);
    const qsizetype pages = (size + page - 1) / page;
    auto *bytes = static_cast<unsigned char *>(memory);
    // Asked a piece at a time, so that the question for 436 MB does not need 1.7 MB itself.
    constexpr qsizetype piece = 4096;
    std::vector<PSAPI_WORKING_SET_EX_INFORMATION> pieceInfo(static_cast<size_t>(piece));
    for (qsizetype start = 0; start < pages; start += piece) {
        const qsizetype count = qMin(piece, pages - start);
        for (qsizetype k = 0; k < count; ++k)
            pieceInfo[size_t(k)].VirtualAddress = bytes + (start + k) * page;
        const bool known = QueryWorkingSetEx(GetCurrentProcess(), pieceInfo.data(),
                                             DWORD(count * sizeof(PSAPI_WORKING_SET_EX_INFORMATION)));
        for (qsizetype k = 0; k < count; ++k) {
            // Not known which pages are there: all of them, whatever it costs.
            if (!known || pieceInfo[size_t(k)].VirtualAttributes.Valid) {
                quint8 *at = bytes + (start + k) * page;
                sodium_memzero(at, size_t(qMin(page, size - (start + k) * page)));
            }
        }
    }
}

void LargeBuffer::unmapPages(void *memory, qsizetype)
{
    VirtualFree(memory, 0, MEM_RELEASE);
}

} // namespace parolex
