/*
 * Builds little ELF files in memory for the tests. The bytes are laid out as the file header, then
 * each given section's bytes padded to a multiple of 8, then the section-name table, then the
 * section header table at the very end. The returned MinimalElf records where that header table
 * lies so that tests can later overwrite single header fields through sectionField and patch. One
 * template serves both ELF classes by taking the 32- or 64-bit header types as parameters.
 */
#include "app/version/MinimalElf.h"

#include <cstring>

namespace {

template <typename Header, typename SectionHeader>
MinimalElf make(const QList<ElfSectionContent>& sections, unsigned char elfClass) {
    MinimalElf elf;
    // Header space is reserved as zeros first so section offsets can be taken from the growing
    // byte count; the real header is copied in once those offsets are known.
    elf.bytes.resize(sizeof(Header), '\0');

    // The name table starts with a zero byte, so name offset 0 is the empty name of the null
    // section header.
    QByteArray names(1, '\0');
    // Section header 0 is the all-zero null header the ELF format requires.
    QList<SectionHeader> headers(1, SectionHeader{});
    auto addSection = [&](const QByteArray& name, quint32 type, const QByteArray& bytes) {
        SectionHeader header{};
        header.sh_name = decltype(header.sh_name)(names.size());
        header.sh_type = type;
        header.sh_offset = decltype(header.sh_offset)(elf.bytes.size());
        header.sh_size = decltype(header.sh_size)(bytes.size());
        header.sh_addralign = 4;
        names += name + '\0';
        // A SHT_NOBITS section keeps its declared size but adds no bytes to the file.
        if (type != SHT_NOBITS) {
            elf.bytes += bytes;
        }
        // Padding to 8 keeps each following section, and the header table, 8-byte aligned, e.g. a
        // 40-byte section needs none and a 5-byte one gets 3 zeros.
        while (elf.bytes.size() % 8 != 0) {
            elf.bytes += '\0';
        }
        headers.append(header);
    };
    for (const ElfSectionContent& section : sections) {
        addSection(section.name, section.type, section.bytes);
    }
    // The name table's index is the count before it is added: with one given section, headers hold
    // 0 and 1, so the table becomes index 2.
    const qsizetype namesIndex = headers.size();
    names += QByteArray(".shstrtab") + '\0';
    addSection(".shstrtab", SHT_STRTAB, names);

    Header header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = elfClass;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof(Header);
    // The section headers are appended right after the last section's padded bytes.
    header.e_shoff = decltype(header.e_shoff)(elf.bytes.size());
    header.e_shentsize = sizeof(SectionHeader);
    header.e_shnum = decltype(header.e_shnum)(headers.size());
    header.e_shstrndx = decltype(header.e_shstrndx)(namesIndex);
    std::memcpy(elf.bytes.data(), &header, sizeof header);

    elf.sectionHeadersOffset = elf.bytes.size();
    elf.sectionHeaderSize = sizeof(SectionHeader);
    for (const SectionHeader& section : headers) {
        elf.bytes.append(reinterpret_cast<const char*>(&section), sizeof section);
    }
    return elf;
}

} // namespace

// The structures are copied as they lie in memory, which is the file's order on the
// little-endian machines the project builds on.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

// Any class other than ELFCLASS32 gives a 64-bit file.
MinimalElf makeMinimalElf(const QList<ElfSectionContent>& sections, int elfClass) {
    if (elfClass == ELFCLASS32) {
        return make<Elf32_Ehdr, Elf32_Shdr>(sections, ELFCLASS32);
    }
    return make<Elf64_Ehdr, Elf64_Shdr>(sections, ELFCLASS64);
}
