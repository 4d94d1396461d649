# Sourced by the scripts that build packages (scripts/package, scripts/windows/package), with
# $root set to the source folder: what makes two builds of the same sources give the same
# bytes, whoever builds them, wherever and whenever.
#
# One time for everything a build stamps (CPack's archives, rcc's file times, the zip, the
# installer): the date of the newest entry of packaging/debian/changelog. It is part of the
# sources, so a tarball without git history gives it too, and it changes only when a release
# does, whereas a commit's date changes with a rebase or a cherry-pick that leaves every byte
# of the sources as it was. It is also the date the manual pages and the metainfo already
# carry, and the one dpkg-buildpackage would use. A SOURCE_DATE_EPOCH set by the caller wins,
# as every tool that reads it expects.
# New files get the modes of a umask of 022 (as under dpkg-buildpackage): archives record
# modes, and a user's umask of 077 must not change a package.
umask 022
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$root/packaging/debian/changelog" -S Timestamp)}
export SOURCE_DATE_EPOCH

# write_sha256sums FOLDER FILE...: FOLDER/SHA256SUMS with one line per FILE (a path in
# FOLDER), in the format `sha256sum -c SHA256SUMS` checks, run in FOLDER.
write_sha256sums() {
    local folder=$1
    shift
    (cd "$folder" && sha256sum -- "${@##*/}" >SHA256SUMS.new && mv -f SHA256SUMS.new SHA256SUMS)
}
