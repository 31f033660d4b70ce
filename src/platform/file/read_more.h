#pragma once
// One read of a descriptor onto the end of a buffer, for the readers of standard input.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace ruota {

// Appends at most `size` bytes that one read of `fd` gives to `buffer`: it tries again when a
// signal interrupts and waits for a descriptor left non-blocking. The bytes read, 0 at the end,
// or -1 with `error` set to errno (the buffer as it was).
ssize_t read_more(int fd, std::string& buffer, std::size_t size, int& error);

}  // namespace ruota
