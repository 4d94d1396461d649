// What another process of the same user may do to a running program: asks Windows for a
// handle with each right a memory reader, a debugger or a dump writer needs, and reads the
// program's first bytes where it was given the right. One line a right:
//   query-limited granted
//   vm-read denied (error 5)
//   read-memory MZ | read-memory failed (error N)
// Usage: process-access.exe NAME.exe [SECONDS]
//   The newest process of that name is probed; it is waited for up to SECONDS (default 30).
#include <cstdio>
#include <cwchar>

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

namespace {

DWORD newestProcessNamed(const wchar_t *name)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, name) == 0)
            found = entry.th32ProcessID; // later entries are newer
    }
    CloseHandle(snapshot);
    return found;
}

void tryRight(DWORD pid, const char *name, DWORD right)
{
    HANDLE process = OpenProcess(right, FALSE, pid);
    if (process) {
        std::printf("%s granted\n", name);
        CloseHandle(process);
    } else {
        std::printf("%s denied (error %lu)\n", name, GetLastError());
    }
}

void tryReadMemory(DWORD pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) {
        std::printf("read-memory failed (error %lu)\n", GetLastError());
        return;
    }
    HMODULE module = nullptr;
    DWORD needed = 0;
    char bytes[2] = {};
    SIZE_T read = 0;
    if (EnumProcessModules(process, &module, sizeof module, &needed) &&
        ReadProcessMemory(process, module, bytes, sizeof bytes, &read) && read == sizeof bytes)
        std::printf("read-memory %c%c\n", bytes[0], bytes[1]);
    else
        std::printf("read-memory failed (error %lu)\n", GetLastError());
    CloseHandle(process);
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: process-access.exe NAME.exe [SECONDS]\n");
        return 2;
    }
    const DWORD seconds = argc > 2 ? DWORD(_wtoi(argv[2])) : 30;
    const ULONGLONG deadline = GetTickCount64() + seconds * 1000ULL;
    DWORD pid = 0;
    // Waits for the program to be there, not for a time: the deadline only ends a wait that
    // would never end.
    while ((pid = newestProcessNamed(argv[1])) == 0 && GetTickCount64() < deadline)
        Sleep(50);
    if (pid == 0) {
        std::fprintf(stderr, "process-access: no process named %ls\n", argv[1]);
        return 1;
    }
    std::printf("pid %lu\n", pid);
    tryRight(pid, "query-limited", PROCESS_QUERY_LIMITED_INFORMATION);
    tryRight(pid, "synchronize", SYNCHRONIZE);
    tryRight(pid, "terminate", PROCESS_TERMINATE);
    tryRight(pid, "query", PROCESS_QUERY_INFORMATION);
    tryRight(pid, "vm-read", PROCESS_VM_READ);
    tryRight(pid, "vm-write", PROCESS_VM_WRITE | PROCESS_VM_OPERATION);
    tryRight(pid, "create-thread", PROCESS_CREATE_THREAD);
    tryRight(pid, "dup-handle", PROCESS_DUP_HANDLE);
    tryRight(pid, "all-access", PROCESS_ALL_ACCESS);
    tryReadMemory(pid);
    return 0;
}
