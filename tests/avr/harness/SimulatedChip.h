#pragma once

extern "C" {
#include "avr/Scenes.h"
}

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A program for an AVR run in simavr at 16 MHz. The program marks the work it wants
// measured by writing to GPIOR0: a scene number n (below 0x80) before it, 0x80 | n after it;
// 0xFF and a sleep with interrupts off end the run. The program's `page_buffer` is its page
// buffer between SCENE_GUARD_BYTES guard bytes on either side: at each end marker
// the harness copies it out of the simulated RAM, and between the markers it watches every store
// instruction, so that even a byte written back unchanged outside the page buffer is seen.
class SimulatedChip {
public:
  struct Scene {
    uint64_t cycles = 0;         // between the two markers, their own cost taken off
    std::vector<uint8_t> bytes;  // the page buffer at the end marker
    std::vector<uint8_t> guards; // the guard bytes before it, then those after it, at the end
    // What the scene's stores wrote outside the page buffer within the guard bytes: offsets from
    // the page buffer's first byte, in the order written.
    std::vector<int> strayWrites;
    // The most stack the scene's calls of the library took: the stack pointer before the first
    // call of a function the harness was given less its lowest after (0 without such a call).
    int callStackBytes = 0;
    // The external storage's reads within the scene (see Storage), the bytes they asked for, the
    // reads that were not wholly within the storage, and the cycles spent in the reader.
    int storageReads = 0;
    int storageBytes = 0;
    int strayReads = 0;
    uint64_t readerCycles = 0;
  };

  // External storage an ATmega328P program reads through two registers: it writes a 32-bit offset,
  // low byte first, and a length to GPIOR1, then reads GPIOR2: 1 when those bytes lie within the
  // storage (0 when not: a stray read), then the bytes. The program's function named `reader`
  // does this; the cycles within it are counted apart, as a real card's or chip's transfer would
  // take its own time.
  struct Storage {
    std::vector<uint8_t> bytes;
    std::string reader;
  };

  // The chip a program is built for, and the size of its page buffer.
  struct Part {
    const char *mcu;
    uint16_t gpior0; // the data-space address of GPIOR0
    int bufferBytes;
  };
  static constexpr Part kAtmega328p = {"atmega328p", 0x3E, SCENE_BYTES};
  static constexpr Part kAtmega2560 = {"atmega2560", 0x3E, SCENE_BYTES};

  // Runs the ELF to its end; Error() says why when it does not get there.
  // The stack is measured from the first call, in each scene, of one of the `measured`
  // functions.
  explicit SimulatedChip(const std::string &elfPath, const Part &part = kAtmega328p,
                         const std::vector<std::string> &measured = {},
                         const Storage *storage = nullptr);

  const std::string &Error() const { return error_; }
  // The scene measured with marker n; empty when the program never marked it.
  const Scene &SceneAt(uint8_t n) const;
  // Where the program's symbol lies (flash: its byte address), or -1 when it has none.
  long SymbolAddress(const std::string &name) const;

private:
  std::string error_;
  std::map<std::string, long> symbols_;
  std::vector<Scene> scenes_;
};
