/*
 * Locates a named section in a little-endian 32- or 64-bit ELF file without relying on any offset
 * it reads. find checks the identification bytes and picks the header layout; findIn reads the
 * file header, settles the section count and name-table index, loads the name table and walks the
 * section headers comparing names. Every read goes through readAt, bounded by the file size taken
 * at construction, and any failure gives no section.
 */
#include "app/version/ElfSectionFinder.h"

#include <QFile>
#include <QtEndian>

#include <elf.h>

#include <cstring>
#include <type_traits>

namespace {

// Reads a structure's fields as stored (little-endian) whatever the host's byte order.
template <typename Field> void fromLittleEndian(Field& field) {
    if constexpr (std::is_integral_v<Field>) {
        field = qFromLittleEndian(field);
    }
}

template <typename Header> void headerToHost(Header& h) {
    fromLittleEndian(h.e_shoff);
    fromLittleEndian(h.e_shentsize);
    fromLittleEndian(h.e_shnum);
    fromLittleEndian(h.e_shstrndx);
}

template <typename SectionHeader> void sectionToHost(SectionHeader& s) {
    fromLittleEndian(s.sh_name);
    fromLittleEndian(s.sh_type);
    fromLittleEndian(s.sh_offset);
    fromLittleEndian(s.sh_size);
    fromLittleEndian(s.sh_link);
}

// offset + length <= limit, without the sum wrapping around.
bool fitsWithin(quint64 offset, quint64 length, quint64 limit) {
    // With offset 10, length 5 and limit 12, 10 <= 12 but 5 > 2, so false; the sum is never
    // formed, so huge values cannot wrap to a small one.
    return offset <= limit && length <= limit - offset;
}

} // namespace

// A negative size is clamped to 0, which makes every later readAt refuse.
ElfSectionFinder::ElfSectionFinder(QFile& file)
    : m_file(file), m_fileSize(quint64(qMax<qint64>(0, file.size()))) {}

std::optional<ElfSectionExtent> ElfSectionFinder::find(const char* sectionName) {
    const auto ident = readAt(0, EI_NIDENT);
    // Only little-endian files pass, since fields are converted from little-endian alone.
    if (!ident || std::memcmp(ident->constData(), ELFMAG, SELFMAG) != 0 || (*ident)[EI_DATA] != ELFDATA2LSB) {
        return std::nullopt;
    }
    switch ((*ident)[EI_CLASS]) {
    case ELFCLASS64:
        return findIn<Elf64_Ehdr, Elf64_Shdr>(sectionName);
    case ELFCLASS32:
        return findIn<Elf32_Ehdr, Elf32_Shdr>(sectionName);
    default:
        return std::nullopt;
    }
}

template <typename Header, typename SectionHeader>
std::optional<ElfSectionExtent> ElfSectionFinder::findIn(const char* name) {
    const auto headerBytes = readAt(0, sizeof(Header));
    if (!headerBytes) {
        return std::nullopt;
    }
    Header header;
    std::memcpy(&header, headerBytes->constData(), sizeof header);
    headerToHost(header);
    // A zero offset means no section table; an entry at least as large as the structure also keeps
    // the divisions by e_shentsize from dividing by zero.
    if (header.e_shoff == 0 || header.e_shentsize < sizeof(SectionHeader)) {
        return std::nullopt;
    }

    // More than 0xff00 sections, or the name table's index past that, are kept in section 0.
    quint64 sectionCount = header.e_shnum;
    quint64 namesIndex = header.e_shstrndx;
    // When e_shnum is 0 the count is section 0's sh_size, and when e_shstrndx is SHN_XINDEX the
    // index is its sh_link.
    if (sectionCount == 0 || namesIndex == SHN_XINDEX) {
        const auto first = sectionHeader<SectionHeader>(header.e_shoff, header.e_shentsize, 0);
        if (!first) {
            return std::nullopt;
        }
        if (sectionCount == 0) {
            sectionCount = first->sh_size;
        }
        if (namesIndex == SHN_XINDEX) {
            namesIndex = first->sh_link;
        }
    }
    // Capping the count at the entries the file could hold bounds the loop; a 4096-byte file with
    // 64-byte entries allows at most 64.
    if (namesIndex >= sectionCount || sectionCount > m_fileSize / header.e_shentsize) {
        return std::nullopt;
    }

    const auto namesSection = sectionHeader<SectionHeader>(header.e_shoff, header.e_shentsize, namesIndex);
    if (!namesSection || namesSection->sh_type == SHT_NOBITS) {
        return std::nullopt;
    }
    const auto names = readAt(namesSection->sh_offset, namesSection->sh_size);
    if (!names) {
        return std::nullopt;
    }

    const QByteArrayView wanted(name);
    for (quint64 index = 0; index < sectionCount; ++index) {
        const auto section = sectionHeader<SectionHeader>(header.e_shoff, header.e_shentsize, index);
        if (!section) {
            return std::nullopt;
        }
        // A name offset outside the table names nothing, so that section is skipped rather than
        // ending the search.
        if (section->sh_name >= quint64(names->size())) {
            continue;
        }
        // A name that runs to the table's end without its zero ends there.
        const QByteArrayView rest = QByteArrayView(*names).sliced(qsizetype(section->sh_name));
        const qsizetype zero = rest.indexOf('\0');
        // With the table "\0.text\0.data\0" and sh_name 7, rest is ".data\0" and the zero at 5
        // leaves ".data".
        if (rest.first(zero < 0 ? rest.size() : zero) != wanted) {
            continue;
        }
        // The first section of the wanted name decides: without file bytes or reaching past the
        // file's end it ends the search with nothing.
        if (section->sh_type == SHT_NOBITS || !fitsWithin(section->sh_offset, section->sh_size, m_fileSize)) {
            return std::nullopt;
        }
        return ElfSectionExtent{section->sh_offset, section->sh_size};
    }
    return std::nullopt;
}

template <typename SectionHeader>
std::optional<SectionHeader> ElfSectionFinder::sectionHeader(quint64 tableOffset, quint64 entrySize,
                                                             quint64 index) {
    // The first test keeps index * entrySize from overflowing before the table offset is added;
    // readAt then checks the whole entry.
    if (index > m_fileSize / entrySize || !fitsWithin(index * entrySize, tableOffset, m_fileSize)) {
        return std::nullopt;
    }
    const auto bytes = readAt(tableOffset + index * entrySize, sizeof(SectionHeader));
    if (!bytes) {
        return std::nullopt;
    }
    SectionHeader section;
    std::memcpy(&section, bytes->constData(), sizeof section);
    sectionToHost(section);
    return section;
}

std::optional<QByteArray> ElfSectionFinder::readAt(quint64 offset, quint64 length) {
    // Requiring the full length back turns a short read into nothing.
    if (!fitsWithin(offset, length, m_fileSize) || !m_file.seek(qint64(offset))) {
        return std::nullopt;
    }
    QByteArray bytes = m_file.read(qint64(length));
    if (quint64(bytes.size()) != length) {
        return std::nullopt;
    }
    return bytes;
}
