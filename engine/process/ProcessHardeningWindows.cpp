#include "process/ProcessHardening.h"

#include <memory>

#include <windows.h>

#include <aclapi.h>

namespace parolex {

namespace {

/// The access that any process of the user keeps to this one: wait for it to end, see its
/// name and times (Task Manager), and end it. Reading or writing its memory, duplicating
/// its handles, injecting a thread and the handle Windows Error Reporting needs for a dump
/// are left out.
constexpr DWORD userAccess = SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE;

/// The security identifier of the user this process runs as, in a buffer that holds it.
std::unique_ptr<BYTE[]> processUser(DWORD &error)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        error = GetLastError();
        return nullptr;
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::unique_ptr<BYTE[]> user;
    if (size > 0) {
        user = std::make_unique<BYTE[]>(size);
        if (!GetTokenInformation(token, TokenUser, user.get(), size, &size))
            user.reset();
    }
    if (!user)
        error = GetLastError();
    CloseHandle(token);
    return user;
}

/// A protected list of one entry for the user: the default list would also let the user's
/// other processes, and the inherited entries, have all access.
DWORD restrictProcessAccess()
{
    DWORD error = ERROR_SUCCESS;
    const std::unique_ptr<BYTE[]> user = processUser(error);
    if (!user)
        return error;
    PSID sid = reinterpret_cast<TOKEN_USER *>(user.get())->User.Sid;
    const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(sid);
    const std::unique_ptr<BYTE[]> aclMemory = std::make_unique<BYTE[]>(aclSize);
    auto *acl = reinterpret_cast<PACL>(aclMemory.get());
    if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, userAccess, sid))
        return GetLastError();
    // SetSecurityInfo returns its error rather than setting the thread's last error.
    return SetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT,
                           DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                           acl, nullptr);
}

} // namespace

QStringList ProcessHardening::applySystemSteps()
{
    QStringList failed;
    if (const DWORD error = restrictProcessAccess(); error != ERROR_SUCCESS)
        failed << failedCall("SetSecurityInfo", error);
    // DLLs from the program's own folder (Qt, its plugins and the MinGW runtime stand there)
    // and the system's folder only: never from the current folder, where a document's folder
    // could bring a DLL of the same name, nor from PATH.
    if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS))
        failed << failedCall("SetDefaultDllDirectories", GetLastError());
    if (!SetDllDirectoryW(L""))
        failed << failedCall("SetDllDirectoryW", GetLastError());
    return failed;
}

} // namespace parolex
