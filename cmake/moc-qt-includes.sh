#!/bin/sh
# moc as AUTOMOC runs it, without the project's own include folders: moc reads a header's
# includes only for the macros they define, and following the project's includes down into every
# Qt and standard header they pull in took most of its time (some 0.7 s a header against 0.07 s).
# The project defines no macro moc has to expand, and AUTOMOC finds Q_OBJECT in a header's own
# text; the Qt and system include folders stay.
#   moc-qt-includes.sh <moc> <source folder> <build folder> <moc's arguments>
moc="$1" source="$2" build="$3"
shift 3
for argument in "$@"; do
    shift
    case "$argument" in
    -I"$source" | -I"$source"/* | -I"$build" | -I"$build"/*) ;;
    *) set -- "$@" "$argument" ;;
    esac
done
exec "$moc" "$@"
