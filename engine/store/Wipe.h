#pragma once

#include <QByteArray>
#include <QString>

namespace parolex {

/// Overwrites the storage of @p text with zeros, up to its capacity, and empties it, so that
/// a password or a Key does not stay behind in memory handed back to the allocator. A text
/// whose storage another copy shares (or a literal's) is only emptied: that copy is its
/// owner's to wipe.
void wipe(QString &text);
/// The same for bytes.
void wipe(QByteArray &bytes);

} // namespace parolex
