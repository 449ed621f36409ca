#pragma once

#include <QString>

// The file is a whole program this machine can run, as far as its header says: an ELF executable
// (a fixed-address one, or a position-independent one that names its program interpreter) of the
// running program's own class, byte order and architecture, whose header tables and loaded
// segments lie inside the file. A page, a text, a library, a build for another machine or a cut
// download is not. False too when the file cannot be read.
bool IsExecutableForThisMachine(const QString &APath);
