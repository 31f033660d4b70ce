#pragma once
// A PDF file's frame: numbered objects, their cross-reference table and the trailer. No date and
// no identifier inside, so the same objects give the same bytes.
#include <string>
#include <string_view>
#include <vector>

namespace ruota {

class PdfFile {
 public:
  // The next object's number, for an object that refers to one made later.
  int reserve();
  // Sets object `number` (from reserve) to `body`, a dictionary or any other object.
  void set(int number, std::string body);
  // A stream object: its dictionary's entries (without << >> and /Length) and its bytes.
  void set_stream(int number, std::string_view entries, std::string_view data);
  // The whole file, its catalogue object `root` and its information dictionary `info`.
  std::string finish(int root, int info) const;

 private:
  std::vector<std::string> bodies_;  // object n at n - 1
};

}  // namespace ruota
