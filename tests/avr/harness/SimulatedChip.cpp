#include "avr/harness/SimulatedChip.h"

extern "C" {
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
#include <simavr/sim_io.h>
}

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

// simavr keeps a few names and notifications of its own past avr_terminate; the leak checker of
// the sanitizer build is told they are not ours.
extern "C" const char *__lsan_default_suppressions() { return "leak:libsimavr\n"; }

namespace {

constexpr uint8_t kEndMarker = 0x80;
constexpr uint8_t kRunOver = 0xFF;
// An out instruction to the marker register: one cycle each side of the work.
constexpr uint64_t kMarkerCycles = 1;
constexpr uint64_t kCycleLimit = 200000000;
// The storage's registers, GPIOR1 and GPIOR2, at their data-space addresses on the ATmega328P.
constexpr uint16_t kStorageRequest = 0x4A;
constexpr uint16_t kStorageAnswer = 0x4B;

struct Run {
  avr_t *avr = nullptr;
  // The page buffer's first byte; the guard bytes are either side of it.
  uint32_t bufferAddress = 0;
  int bufferBytes = 0;
  std::vector<SimulatedChip::Scene> *scenes = nullptr;
  std::vector<uint64_t> started;
  // The scene between its markers, or none, and the stack pointer at its start.
  SimulatedChip::Scene *current = nullptr;
  // The measured functions' addresses, and the stack pointer before the scene's first call of
  // one (0 before it).
  std::vector<uint32_t> measured;
  int callStack = 0;
  // The storage, the request being written to it (offset and length), the bytes still to give,
  // and the reader: its address, and while within it, the cycle and stack pointer it began at.
  const SimulatedChip::Storage *storage = nullptr;
  std::vector<uint8_t> request;
  std::size_t next = 0;
  std::size_t end = 0;
  bool within = false;
  bool answered = true;
  long reader = -1;
  uint64_t readerStart = 0;
  int readerStack = 0;
};

// The stack pointer, SPH:SPL at data addresses 0x5E and 0x5D.
int StackPointer(const avr_t *avr) { return avr->data[0x5D] | avr->data[0x5E] << 8; }

// The data address the instruction at the program counter stores to, or -1 when it stores
// nothing there (push and call left out: the stack is far from the page buffer).
long StoreAddress(const avr_t *avr) {
  const uint8_t *code = avr->flash + avr->pc;
  const unsigned op = code[0] | code[1] << 8;
  const auto pair = [avr](int low) { return long{avr->data[low]} | long{avr->data[low + 1]} << 8; };
  const long x = pair(26), y = pair(28), z = pair(30);
  if ((op & 0xFE0F) == 0x9200) { // sts k, the address in the next word
    return long{code[2]} | long{code[3]} << 8;
  }
  if ((op & 0xFE00) == 0x9200) { // st through X, Y or Z, moved after or before
    switch (op & 0xF) {
    case 0x1:
      return z;
    case 0x2:
      return z - 1;
    case 0x9:
      return y;
    case 0xA:
      return y - 1;
    case 0xC:
    case 0xD:
      return x;
    case 0xE:
      return x - 1;
    default:
      return -1;
    }
  }
  if ((op & 0xD200) == 0x8200) { // std Y+q or Z+q (st Y and st Z being q = 0)
    const long q = (op & 7) | (op >> 7 & 0x18) | (op >> 8 & 0x20);
    return (op & 8 ? y : z) + q;
  }
  return -1;
}

// Whether the instruction at the program counter writes SREG or SPL: a frame set up or taken down
// writes SPH, SREG and SPL in turn, and before SPL's turn the stack pointer is half new, half old.
bool WithinStackPointerChange(const avr_t *avr) {
  const unsigned op = avr->flash[avr->pc] | avr->flash[avr->pc + 1] << 8;
  return (op & 0xFE0F) == 0xBE0F || (op & 0xFE0F) == 0xBE0D; // out 0x3F or out 0x3D
}

// The cycles within the storage's reader: from its first instruction until the stack pointer is
// back above where its return address was pushed.
void WatchReader(Run &run, int stack) {
  if (run.readerStack == 0 && long{run.avr->pc} == run.reader) {
    run.readerStart = run.avr->cycle;
    run.readerStack = stack;
  } else if (run.readerStack != 0 && stack > run.readerStack) {
    run.current->readerCycles += run.avr->cycle - run.readerStart;
    run.readerStack = 0;
  }
}

// Each instruction of a scene: where it stores, and how deep the stack goes.
void WatchStep(Run &run) {
  const int stack = StackPointer(run.avr);
  if (run.storage) {
    WatchReader(run, stack);
  }
  if (!run.callStack &&
      std::find(run.measured.begin(), run.measured.end(), run.avr->pc) != run.measured.end()) {
    // The call has pushed its return address, two bytes.
    run.callStack = stack + 2;
  }
  if (run.callStack && !WithinStackPointerChange(run.avr)) {
    run.current->callStackBytes = std::max(run.current->callStackBytes, run.callStack - stack);
  }
  const long offset = StoreAddress(run.avr) - long{run.bufferAddress};
  if ((offset < 0 && offset >= -SCENE_GUARD_BYTES) ||
      (offset >= run.bufferBytes && offset < run.bufferBytes + SCENE_GUARD_BYTES)) {
    run.current->strayWrites.push_back(static_cast<int>(offset));
  }
}

void OnMarker(avr_t *avr, avr_io_addr_t, uint8_t value, void *param) {
  Run &run = *static_cast<Run *>(param);
  if (value == kRunOver) {
    return;
  }
  const uint8_t scene = value & 0x7F;
  if (run.scenes->size() <= scene) {
    run.scenes->resize(scene + 1u);
    run.started.resize(scene + 1u);
  }
  SimulatedChip::Scene &measured = (*run.scenes)[scene];
  if (!(value & kEndMarker)) {
    run.started[scene] = avr->cycle;
    run.current = &measured;
    run.callStack = 0;
    return;
  }
  run.current = nullptr;
  measured.cycles = avr->cycle - run.started[scene] - kMarkerCycles;
  const uint8_t *buffer = avr->data + run.bufferAddress;
  measured.bytes.assign(buffer, buffer + run.bufferBytes);
  measured.guards.assign(buffer - SCENE_GUARD_BYTES, buffer);
  measured.guards.insert(measured.guards.end(), buffer + run.bufferBytes,
                         buffer + run.bufferBytes + SCENE_GUARD_BYTES);
}

void OnRequest(avr_t *, avr_io_addr_t, uint8_t value, void *param) {
  Run &run = *static_cast<Run *>(param);
  run.request.push_back(value);
  if (run.request.size() < 5) {
    return;
  }
  const std::size_t offset = run.request[0] | run.request[1] << 8 | run.request[2] << 16 |
                             std::size_t{run.request[3]} << 24;
  const std::size_t length = run.request[4];
  run.request.clear();
  const std::size_t size = run.storage->bytes.size();
  run.within = offset <= size && size - offset >= length;
  run.next = run.within ? offset : size;
  run.end = run.within ? offset + length : size;
  run.answered = false;
  if (run.current) {
    ++run.current->storageReads;
    run.current->storageBytes += static_cast<int>(length);
    run.current->strayReads += run.within ? 0 : 1;
  }
}

uint8_t OnAnswer(avr_t *, avr_io_addr_t, void *param) {
  Run &run = *static_cast<Run *>(param);
  if (!run.answered) {
    run.answered = true;
    return run.within ? 1 : 0;
  }
  return run.next < run.end ? run.storage->bytes[run.next++] : 0;
}

// What elf_read_firmware allocated.
struct FirmwareImage {
  elf_firmware_t firmware;
  FirmwareImage() { std::memset(&firmware, 0, sizeof firmware); }
  FirmwareImage(const FirmwareImage &) = delete;
  FirmwareImage &operator=(const FirmwareImage &) = delete;
  ~FirmwareImage() {
    for (uint32_t i = 0; i < firmware.symbolcount; ++i) {
      std::free(firmware.symbol[i]);
    }
    std::free(firmware.symbol);
    std::free(firmware.flash);
    std::free(firmware.eeprom);
    std::free(firmware.fuse);
    std::free(firmware.lockbits);
  }
};

// avr_terminate releases what the core holds, not the core itself.
void DeleteCore(avr_t *avr) {
  avr_terminate(avr);
  std::free(avr);
}

} // namespace

SimulatedChip::SimulatedChip(const std::string &elfPath, const Part &part,
                             const std::vector<std::string> &measured, const Storage *storage) {
  FirmwareImage image;
  elf_firmware_t &firmware = image.firmware;
  if (elf_read_firmware(elfPath.c_str(), &firmware) != 0) {
    error_ = "cannot read " + elfPath;
    return;
  }
  Run run;
  run.scenes = &scenes_;
  run.bufferBytes = part.bufferBytes;
  bool found = false;
  for (uint32_t i = 0; i < firmware.symbolcount; ++i) {
    symbols_[firmware.symbol[i]->symbol] = firmware.symbol[i]->addr;
    if (std::find(measured.begin(), measured.end(), firmware.symbol[i]->symbol) != measured.end()) {
      run.measured.push_back(firmware.symbol[i]->addr);
    }
    if (storage && storage->reader == firmware.symbol[i]->symbol) {
      run.reader = firmware.symbol[i]->addr;
    }
    if (std::strcmp(firmware.symbol[i]->symbol, "page_buffer") == 0) {
      found = true;
      // The linker places RAM at 0x800000 in its single address space.
      run.bufferAddress = (firmware.symbol[i]->addr & 0xFFFF) + SCENE_GUARD_BYTES;
    }
  }
  if (!found) {
    error_ = "no page_buffer in " + elfPath;
    return;
  }
  std::unique_ptr<avr_t, void (*)(avr_t *)> avr(avr_make_mcu_by_name(part.mcu), DeleteCore);
  if (!avr) {
    error_ = std::string("simavr has no ") + part.mcu;
    return;
  }
  avr_init(avr.get());
  avr->frequency = 16000000;
  avr->log = LOG_NONE;
  avr_load_firmware(avr.get(), &firmware);
  run.avr = avr.get();
  avr_register_io_write(avr.get(), part.gpior0, OnMarker, &run);
  if (storage) {
    run.storage = storage;
    avr_register_io_write(avr.get(), kStorageRequest, OnRequest, &run);
    avr_register_io_read(avr.get(), kStorageAnswer, OnAnswer, &run);
  }
  int state = cpu_Running;
  while (state != cpu_Done && state != cpu_Crashed && avr->cycle < kCycleLimit) {
    // One instruction a call.
    if (run.current) {
      WatchStep(run);
    }
    state = avr_run(avr.get());
  }
  if (state != cpu_Done) {
    error_ = state == cpu_Crashed ? "the program crashed" : "the program did not end";
  }
}

const SimulatedChip::Scene &SimulatedChip::SceneAt(uint8_t n) const {
  static const Scene none;
  return n < scenes_.size() ? scenes_[n] : none;
}

long SimulatedChip::SymbolAddress(const std::string &name) const {
  const auto found = symbols_.find(name);
  return found == symbols_.end() ? -1 : found->second;
}
