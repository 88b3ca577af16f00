#include "ui/world_atlas_preload.h"

#include <QCoreApplication>
#include <QObject>
#include <thread>

#include "chart/world_atlas.h"

namespace tarkon {
namespace {

constexpr char kBuilderName[] = "tarkonWorldAtlasBuilder";

// Owns the building thread; the application object deletes it, which waits
// for the thread so the program never ends under a half-built atlas.
class AtlasBuilder final : public QObject {
 public:
  explicit AtlasBuilder(QObject* parent) : QObject(parent), thread_([] { SharedWorldAtlas(); }) {
    setObjectName(QString::fromLatin1(kBuilderName));
  }
  ~AtlasBuilder() override { thread_.join(); }
  AtlasBuilder(const AtlasBuilder&) = delete;
  AtlasBuilder& operator=(const AtlasBuilder&) = delete;

 private:
  std::thread thread_;
};

}  // namespace

void PreloadWorldAtlas() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || WorldAtlasIfBuilt() != nullptr) return;
  if (app->findChild<QObject*>(QString::fromLatin1(kBuilderName), Qt::FindDirectChildrenOnly) != nullptr) return;
  new AtlasBuilder(app);
}

}  // namespace tarkon
