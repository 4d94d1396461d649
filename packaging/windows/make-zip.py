#!/usr/bin/env python3
"""Makes the portable zip of a Windows program folder, the same bytes for the same files:
    make-zip.py FOLDER OUT.zip NAME
Everything in FOLDER goes under one folder NAME in the zip (unpacking it never scatters DLLs
into whatever folder the user unpacks into), in byte order of the paths, every entry with
the time SOURCE_DATE_EPOCH (UTC; it must be set), modes 755 or 644, and no owner or other
extra field: neither the time nor the umask nor the user of a build shows in the zip."""
import os
import sys
import time
import zipfile


def main():
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} FOLDER OUT.zip NAME")
    folder, out, name = sys.argv[1:]
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch:
        sys.exit("SOURCE_DATE_EPOCH is not set: the zip's entries need one time")
    # A zip stores local time without a zone: the time is written as UTC, and no earlier
    # than 1980, where the format begins.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]

    entries = []
    for parent, dirs, files in os.walk(folder):
        for entry in dirs + files:
            path = os.path.join(parent, entry)
            entries.append((os.path.relpath(path, folder).replace(os.sep, "/"), path))
    entries.sort(key=lambda e: e[0].encode())

    partial = out + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for relative, path in [("", folder)] + entries:
            is_dir = os.path.isdir(path) and not os.path.islink(path)
            if os.path.islink(path):
                sys.exit(f"{path} is a symbolic link, which Windows would not unpack")
            info = zipfile.ZipInfo(f"{name}/{relative}".rstrip("/") + ("/" if is_dir else ""), stamp)
            info.create_system = 3
            # Only whether the owner may run a file is kept; the rest of a mode is the umask's.
            if is_dir:
                mode = 0o40755
            else:
                mode = 0o100755 if os.stat(path).st_mode & 0o100 else 0o100644
            info.external_attr = (mode << 16) | (0x10 if is_dir else 0)
            if is_dir:
                archive.writestr(info, b"")
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as source:
                    archive.writestr(info, source.read(), compresslevel=9)
    os.replace(partial, out)


if __name__ == "__main__":
    main()
