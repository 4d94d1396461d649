/*
 * Zeroes a detached QString's or QByteArray's whole allocation before clearing it; shared storage
 * is only cleared.
 */
#include "store/Wipe.h"

#include <sodium.h>

namespace parolex {

void wipe(QString &text)
{
    if (text.isDetached() && text.capacity() > 0)
        sodium_memzero(text.data(), size_t(text.capacity()) * sizeof(QChar));
    text.clear();
}

void wipe(QByteArray &bytes)
{
    if (bytes.isDetached() && bytes.capacity() > 0)
        sodium_memzero(bytes.data(), size_t(bytes.capacity()));
    bytes.clear();
}

} // namespace parolex
