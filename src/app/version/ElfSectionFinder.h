#pragma once

#include <QtGlobal>

#include <optional>

class QFile;

// Where a section's bytes lie in an ELF file.
struct ElfSectionExtent {
    quint64 offset = 0;
    quint64 size = 0;
};

// Finds a section by name through the ELF header, the section headers and the section-name
// string table. Every offset is checked against the file's size first, so a damaged, cut-off
// or foreign file gives "no section" and never a read outside the file.
class ElfSectionFinder {
  public:
    explicit ElfSectionFinder(QFile& file);

    // A section that holds bytes in the file (not one that only reserves memory).
    std::optional<ElfSectionExtent> find(const char* sectionName);

  private:
    template <typename Header, typename SectionHeader>
    std::optional<ElfSectionExtent> findIn(const char* name);
    template <typename SectionHeader>
    std::optional<SectionHeader> sectionHeader(quint64 tableOffset, quint64 entrySize, quint64 index);
    std::optional<QByteArray> readAt(quint64 offset, quint64 length);

    QFile& m_file;
    quint64 m_fileSize = 0;
};
