#include "ExecutableFile.h"

#include <QFile>

#include <elf.h>

#include <cstring>
#include <vector>

namespace {

// What an executable must share with the running program: its class, byte order and machine.
struct TElfFileIdentity
{
    unsigned char Class = ELFCLASSNONE;
    unsigned char Data = ELFDATANONE;
    Elf64_Half Machine = EM_NONE;

    bool operator==(const TElfFileIdentity &) const = default;
};

// The identity of an ELF file's first bytes (the machine sits at the same place in both classes);
// none for a file that is no ELF of a known class and byte order.
TElfFileIdentity elfIdentityOf(QFile &AFile)
{
    unsigned char head[EI_NIDENT + 4] = {};
    if (!AFile.seek(0) || AFile.read(reinterpret_cast<char *>(head), sizeof head) != sizeof head
        || std::memcmp(head, ELFMAG, SELFMAG) != 0 || head[EI_VERSION] != EV_CURRENT)
        return {};
    TElfFileIdentity identity;
    identity.Class = head[EI_CLASS];
    identity.Data = head[EI_DATA];
    if ((identity.Class != ELFCLASS32 && identity.Class != ELFCLASS64)
        || (identity.Data != ELFDATA2LSB && identity.Data != ELFDATA2MSB))
        return {};
    // Read in the running program's byte order, which the caller compares first.
    std::memcpy(&identity.Machine, head + EI_NIDENT + 2, sizeof identity.Machine);
    return identity;
}

const TElfFileIdentity &elfOfRunningProgram()
{
    static const TElfFileIdentity identity = [] {
        QFile self(QStringLiteral("/proc/self/exe"));
        return self.open(QIODevice::ReadOnly) ? elfIdentityOf(self) : TElfFileIdentity();
    }();
    return identity;
}

// A range of the file inside it.
bool elfRangeInside(quint64 AOffset, quint64 ALength, quint64 ASize)
{
    return ALength <= ASize && AOffset <= ASize - ALength;
}

template<class Ehdr, class Phdr, class Shdr>
bool elfIsWholeExecutable(QFile &AFile)
{
    const quint64 size = quint64(AFile.size());
    Ehdr header;
    if (!AFile.seek(0)
        || AFile.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header))
        return false;
    if (header.e_version != EV_CURRENT || (header.e_type != ET_EXEC && header.e_type != ET_DYN)
        || header.e_entry == 0 || header.e_ehsize != sizeof(Ehdr)
        || header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM
        || !elfRangeInside(header.e_phoff, quint64(header.e_phnum) * sizeof(Phdr), size))
        return false;
    // The section table, at the end of a linked file: a cut file lacks it.
    if (header.e_shoff != 0
        && (header.e_shentsize != sizeof(Shdr)
            || !elfRangeInside(header.e_shoff,
                               quint64(header.e_shnum == 0 ? 1 : header.e_shnum) * sizeof(Shdr),
                               size)))
        return false;

    std::vector<Phdr> segments(header.e_phnum);
    const qint64 tableSize = qint64(segments.size() * sizeof(Phdr));
    if (!AFile.seek(qint64(header.e_phoff))
        || AFile.read(reinterpret_cast<char *>(segments.data()), tableSize) != tableSize)
        return false;
    bool loads = false;
    bool interpreter = false;
    for (const Phdr &segment : segments) {
        if (segment.p_type != PT_LOAD && segment.p_type != PT_INTERP)
            continue;
        if (!elfRangeInside(segment.p_offset, segment.p_filesz, size))
            return false;
        loads = loads || segment.p_type == PT_LOAD;
        interpreter = interpreter || segment.p_type == PT_INTERP;
    }
    // A position-independent file without an interpreter is a library, not a program.
    return loads && (header.e_type == ET_EXEC || interpreter);
}

} // namespace

bool IsExecutableForThisMachine(const QString &APath)
{
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const TElfFileIdentity &running = elfOfRunningProgram();
    if (running.Class == ELFCLASSNONE || !(elfIdentityOf(file) == running))
        return false;
    return running.Class == ELFCLASS64
        ? elfIsWholeExecutable<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr>(file)
        : elfIsWholeExecutable<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr>(file);
}
