/*
 * Holds the parts of opening and closing that are the same on every system: open refuses an empty
 * path and wraps the handle openHandle returns in a SystemFile that owns it, and close marks the
 * file closed and releases only an owned handle, so a standard stream stays open.
 */
#include "io/SystemFile.h"

#include <QFileInfo>

namespace parolex {

SystemFile::~SystemFile()
{
    // Whoever cared about a failure closed the file already; here it is only released.
    (void)SystemFile::close();
}

Result<std::unique_ptr<SystemFile>> SystemFile::open(const QString &path, Purpose purpose)
{
    if (path.isEmpty())
        return Failure::AccessRefused;
    const Result<qintptr> handle = openHandle(path, purpose);
    if (!handle)
        return handle.failure();
    return std::unique_ptr<SystemFile>(new SystemFile(*handle, true));
}

Result<std::unique_ptr<SystemFile>> SystemFile::openForReading(const QString &path)
{
    return open(path, Purpose::Reading);
}

Result<std::unique_ptr<SystemFile>> SystemFile::createForWriting(const QString &path)
{
    return open(path, Purpose::Writing);
}

bool SystemFile::folderOfPathExists(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

Failure SystemFile::close()
{
    // A second close, such as the destructor's after the caller's, returns no failure and touches
    // no handle.
    if (!m_open)
        return Failure::None;
    m_open = false;
    return m_owned ? closeHandle() : Failure::None;
}

} // namespace parolex
