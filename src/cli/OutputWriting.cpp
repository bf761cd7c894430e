/*
 * Writes what a command has made and turns the outcome into its exit code. Both FinishProduct
 * forms go through Finish and differ only in the target: one opened beforehand, or a new one for
 * each file. An OutputTarget holds an AtomicFile for a named file and none for standard output,
 * and Write goes by that.
 */
#include "cli/OutputWriting.h"

#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "files/SameFile.h"

#include <cerrno>
#include <cstdio>
#include <functional>

bool IsStandardOutput(const std::string &output) {
  return output == kStandardOutput || output == "/dev/stdout" || output == "/dev/fd/1" ||
         output == "/proc/self/fd/1";
}

bool OutputIsNoInput(const std::string &output, const std::vector<std::string> &inputs) {
  // Standard output is not a file to be replaced, so it is not compared with the inputs.
  if (IsStandardOutput(output)) {
    return true;
  }
  for (const std::string &input : inputs) {
    if (IsSameFile(output, input)) {
      ReportError(output, "is the input " + input + "; refusing to write over it");
      return false;
    }
  }
  return true;
}

OutputTarget::OutputTarget(const std::string &name, OutputKind kind) : name_(name), kind_(kind) {}

bool OutputTarget::Open() {
  if (IsStandardOutput(name_)) {
    // file_ stays null here, which is how Write knows to use standard output.
    return true;
  }
  file_ = std::make_unique<AtomicFile>(name_);
  if (!file_->Open()) {
    ReportError(name_, file_->Error());
    return false;
  }
  return true;
}

bool OutputTarget::Write(const std::vector<uint8_t> &bytes) {
  // Open must have succeeded first: a target for a named file that was not opened has no file_
  // either and would land on standard output.
  if (!file_) {
    // Clears an older error, which would otherwise be given as the reason for this failure.
    errno = 0;
    // A write the stream flushed on its own failed with errno set then: say why while it is known.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0 || std::ferror(stdout)) {
      if (kind_ == OutputKind::Picture) {
        ReportError(name_, DescribeFailure("cannot write the PNG", errno));
      } else {
        ReportError("standard output", DescribeFailure("cannot write", errno));
      }
      std::clearerr(stdout); // said once; what follows is checked at the end
      return false;
    }
    return true;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_->Stream());
  if (!file_->Commit()) {
    ReportError(name_, file_->Error());
    return false;
  }
  return true;
}

namespace {

int Finish(const Product &product, const std::function<bool(const OutputFile &)> &write) {
  PrintMessages(product.messages);
  bool written = true;
  for (const OutputFile &file : product.files) {
    // write comes first in the expression, so one failed file does not keep the later ones from
    // being written.
    written = write(file) && written;
  }
  PrintMessages(MissingMessages(product.missing));
  // A product that is not ok still gets its files written; only the exit code tells.
  return written && product.ok ? kExitSuccess : kExitFailure;
}

} // namespace

int FinishProduct(const Product &product, OutputTarget &output) {
  return Finish(product, [&output](const OutputFile &file) { return output.Write(file.bytes); });
}

int FinishProduct(const Product &product, OutputKind kind) {
  return Finish(product, [kind](const OutputFile &file) {
    // Lives for one file only, so a failed open affects that file and not the next.
    OutputTarget output(file.name, kind);
    return output.Open() && output.Write(file.bytes);
  });
}
