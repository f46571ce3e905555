// A zip archive held in memory (an .xlsx or an .ods is one), read through
// libzip: its members by name, each whole, up to a size a spreadsheet's part
// never reaches, so that a small file that unpacks into gigabytes is refused
// instead of filling the memory.
#ifndef VOLEI_IMPORTA_ZIP_H_
#define VOLEI_IMPORTA_ZIP_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct zip;

// The largest member read, unpacked.
inline constexpr std::size_t kMaiorMembroZip = 128u << 20;

class ArquivoZip {
 public:
  // Opens bytes, which must outlive the archive; aberto() tells whether they
  // are a zip archive libzip can read.
  explicit ArquivoZip(std::string_view bytes);
  ~ArquivoZip();
  ArquivoZip(const ArquivoZip&) = delete;
  ArquivoZip& operator=(const ArquivoZip&) = delete;

  bool aberto() const { return zip_ != nullptr; }
  bool tem(const std::string& nome) const;
  // The member's bytes; std::nullopt, with the reason in erro, when there is
  // no such member, it cannot be unpacked or it is larger than kMaiorMembroZip.
  std::optional<std::string> le(const std::string& nome, std::string& erro) const;

 private:
  zip* zip_ = nullptr;
};

#endif  // VOLEI_IMPORTA_ZIP_H_
