#pragma once

#include <QByteArray>
#include <QList>

#include <elf.h>

// Little ELF files made by the tests, so that a version block can be placed in a section
// (or left out) and the headers around it damaged on purpose.
struct ElfSectionContent {
    QByteArray name;
    QByteArray bytes;
    quint32 type = SHT_PROGBITS;
};

struct MinimalElf {
    QByteArray bytes;
    // Section headers: index 0 is the empty one, then the given sections in order, then
    // the section-name table.
    qsizetype sectionHeadersOffset = 0;
    qsizetype sectionHeaderSize = 0;

    // Writes a little-endian field at `offset`.
    template <typename Field> void patch(qsizetype offset, Field value);
    // The offset of a section header field (an offsetof within Elf32_Shdr or Elf64_Shdr).
    qsizetype sectionField(int index, qsizetype fieldOffset) const {
        return sectionHeadersOffset + index * sectionHeaderSize + fieldOffset;
    }
};

// An executable-typed ELF file of class ELFCLASS64 or ELFCLASS32 holding the sections.
MinimalElf makeMinimalElf(const QList<ElfSectionContent>& sections, int elfClass = ELFCLASS64);

#include <QtEndian>

template <typename Field> void MinimalElf::patch(qsizetype offset, Field value) {
    qToLittleEndian(value, bytes.data() + offset);
}
