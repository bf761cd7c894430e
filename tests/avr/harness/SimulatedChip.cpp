#include "avr/harness/SimulatedChip.h"

extern "C" {
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
#include <simavr/sim_io.h>
}

#include <cstdlib>
#include <cstring>
#include <memory>

// simavr keeps a few names and notifications of its own past avr_terminate; the leak checker of
// the sanitizer build is told they are not ours.
extern "C" const char *__lsan_default_suppressions() { return "leak:libsimavr\n"; }

namespace {

constexpr avr_io_addr_t kGpior0 = 0x3E; // data-space address of GPIOR0
constexpr uint8_t kEndMarker = 0x80;
constexpr uint8_t kRunOver = 0xFF;
// An out instruction to the marker register: one cycle each side of the work.
constexpr uint64_t kMarkerCycles = 1;
constexpr uint64_t kCycleLimit = 200000000;

struct Run {
  avr_t *avr = nullptr;
  uint32_t bufferAddress = 0;
  uint32_t bufferSize = 0;
  std::vector<SimulatedChip::Scene> *scenes = nullptr;
  std::vector<uint64_t> started;
};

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
  if (!(value & kEndMarker)) {
    run.started[scene] = avr->cycle;
    return;
  }
  SimulatedChip::Scene &measured = (*run.scenes)[scene];
  measured.cycles = avr->cycle - run.started[scene] - kMarkerCycles;
  measured.bytes.assign(avr->data + run.bufferAddress,
                        avr->data + run.bufferAddress + run.bufferSize);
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

SimulatedChip::SimulatedChip(const std::string &elfPath) {
  FirmwareImage image;
  elf_firmware_t &firmware = image.firmware;
  if (elf_read_firmware(elfPath.c_str(), &firmware) != 0) {
    error_ = "cannot read " + elfPath;
    return;
  }
  Run run;
  run.scenes = &scenes_;
  for (uint32_t i = 0; i < firmware.symbolcount; ++i) {
    if (std::strcmp(firmware.symbol[i]->symbol, "page_buffer") == 0) {
      // The linker places RAM at 0x800000 in its single address space.
      run.bufferAddress = firmware.symbol[i]->addr & 0xFFFF;
    }
  }
  // The size is the program's: 128 x 64 pixels.
  run.bufferSize = 1024;
  if (run.bufferAddress == 0) {
    error_ = "no page_buffer in " + elfPath;
    return;
  }
  std::unique_ptr<avr_t, void (*)(avr_t *)> avr(avr_make_mcu_by_name("atmega328p"), DeleteCore);
  if (!avr) {
    error_ = "simavr has no atmega328p";
    return;
  }
  avr_init(avr.get());
  avr->frequency = 16000000;
  avr->log = LOG_NONE;
  avr_load_firmware(avr.get(), &firmware);
  run.avr = avr.get();
  avr_register_io_write(avr.get(), kGpior0, OnMarker, &run);
  int state = cpu_Running;
  while (state != cpu_Done && state != cpu_Crashed && avr->cycle < kCycleLimit) {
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
