/*
 * Keeps a registry of icons by resource id and decodes their XPM data when an image is first asked
 * for. The registry holds plain pointers, which the destructor takes out again.
 */
#include "platform/Gdi.h"
#include "platform/GdiData.h"

#include <cstdlib>
#include <map>

namespace {
// Never destroyed: icons with static storage deregister during exit, in any order.
std::map<int, const Icon *> &Registry() {
  static auto *registry = new std::map<int, const Icon *>;
  return *registry;
}
} // namespace

Icon::Icon(int resourceId, std::vector<const char *const *> xpmImages)
    : resourceId_(resourceId), data_(std::make_unique<Data>()) {
  data_->xpmImages = std::move(xpmImages);
}

Icon::~Icon() {
  auto found = Registry().find(resourceId_);
  // Another icon may have registered under the same id since; its entry must stay.
  if (found != Registry().end() && found->second == this) {
    Registry().erase(found);
  }
}

int Icon::ResourceId() const { return resourceId_; }

void Icon::Register(const Icon *icon) {
  if (icon != nullptr) {
    // A later icon replaces an earlier one with the same id.
    Registry()[icon->ResourceId()] = icon;
  }
}

const Icon *Icon::Find(int resourceId) {
  auto found = Registry().find(resourceId);
  return found != Registry().end() ? found->second : nullptr;
}

const std::vector<QImage> &Icon::Data::Images() const {
  if (images.empty()) {
    for (const char *const *xpm : xpmImages) {
      QImage image(xpm);
      // Data that does not decode is skipped.
      if (!image.isNull()) {
        images.push_back(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
      }
    }
  }
  return images;
}

QImage Icon::Data::ImageOfSize(int size) const {
  const QImage *best = nullptr;
  for (const QImage &image : Images()) {
    // On a tie the earlier image wins: for size 32, widths 16 and 48 are equally far.
    if (best == nullptr || std::abs(image.width() - size) < std::abs(best->width() - size)) {
      best = &image;
    }
  }
  if (best == nullptr) {
    return QImage();
  }
  // The choice went by width alone, so the height is checked too.
  if (best->width() == size && best->height() == size) {
    return *best;
  }
  return best->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
