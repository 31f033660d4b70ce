#include "export/pdf_file.h"

namespace ruota {

namespace {

// A cross-reference offset: ten digits.
std::string ten_digits(std::size_t n) {
  std::string digits = std::to_string(n);
  return std::string(10 - digits.size(), '0') + digits;
}

}  // namespace

int PdfFile::reserve() {
  bodies_.emplace_back();
  return static_cast<int>(bodies_.size());
}

void PdfFile::set(int number, std::string body) {
  bodies_[static_cast<std::size_t>(number - 1)] = std::move(body);
}

void PdfFile::set_stream(int number, std::string_view entries, std::string_view data) {
  std::string body = "<< ";
  if (!entries.empty()) {
    body += entries;
    body += ' ';
  }
  body += "/Length " + std::to_string(data.size()) + " >>\nstream\n";
  body += data;
  body += "\nendstream";
  set(number, std::move(body));
}

std::string PdfFile::finish(int root, int info) const {
  // The second line's bytes above 127 tell a transfer that the file is binary.
  std::string out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    offsets.push_back(out.size());
    out += std::to_string(i + 1) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  const std::string count = std::to_string(bodies_.size() + 1);
  out += "xref\n0 " + count + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) out += ten_digits(offset) + " 00000 n \n";
  out += "trailer\n<< /Size " + count + " /Root " + std::to_string(root) + " 0 R /Info " +
         std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace ruota
