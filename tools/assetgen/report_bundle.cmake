# Prints how many files a generated bundle holds and how large it is.
# -DDIR=<generated folder> -DBUNDLE=<.rcc file> -DNAME=<bundle name>
file(GLOB_RECURSE files "${DIR}/*")
list(FILTER files EXCLUDE REGEX "\\.qrc$")
list(LENGTH files count)
file(SIZE "${BUNDLE}" size)
math(EXPR kib "${size} / 1024")
message(STATUS "${NAME}: ${count} files, ${kib} KiB")
