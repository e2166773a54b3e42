/*
 * Loads a bundle in two halves that share one BundleLoading object. start() fills in the request
 * and passes the object to a worker, which reads, checks and decodes into its members and then
 * posts finishOnMain(), where textures and bundle are built and the caller is told. The members
 * need no lock, because the worker writes none of them after posting. Errors come in two grades:
 * m_failure ends the load, while an entry in m_problems costs no more than the name, list, atlas
 * or timeline it concerns.
 */
#include "engine/anim/BundleLoading.h"

#include <SDL_image.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/ImageLimits.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Names become file names in the bundle folder, so they may never leave it.
bool validName(const std::string& name) {
  // Refusing a leading dot rules out "." and "..", and the characters allowed below include no
  // slash, so a name stays a single path component: "cat.v2" passes, "../cat" and "a/b" do not.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

// Raised on the thread that calls start() and lowered on the worker, hence atomic.
std::atomic<int> g_readsUnderWay{0};

}  // namespace

int BundleLoading::readsUnderWay() { return g_readsUnderWay.load(); }

void BundleLoading::start(std::string folder, float pagePixelsPerScreenPixel, std::weak_ptr<void> owner,
                          AnimationBundle::OnLoaded onLoaded, AnimationBundle::OnError onError) {
  auto loading = std::make_shared<BundleLoading>();
  loading->m_folder = std::move(folder);
  // Zero, a negative value and NaN all fail the comparison and become 1.
  loading->m_pageSettings.imageScale = pagePixelsPerScreenPixel > 0 ? pagePixelsPerScreenPixel : 1;
  loading->m_pageSettings.pixelForm = pixelForm::preferred();
  loading->m_owner = std::move(owner);
  loading->m_onLoaded = std::move(onLoaded);
  loading->m_onError = std::move(onError);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // on this thread, so that the decoders never initialise themselves concurrently
  // An SDL thread, since SDL frees the per-thread error text of its own threads only. Detached:
  // the worker only reads files and decodes, then hands everything to the queue.
  auto* held = new std::shared_ptr<BundleLoading>(loading);
  // Raised before the thread exists; a quick worker could otherwise lower the count first and take
  // it below zero.
  ++g_readsUnderWay;
  SDL_Thread* thread = SDL_CreateThread(&BundleLoading::runWorker, "bundle loader", held);
  if (!thread) {
    --g_readsUnderWay;
    delete held;
    loading->m_failure = std::string("cannot start a loader thread: ") + SDL_GetError();
    MainThreadQueue::post([loading] { loading->finishOnMain(); });  // still at a later drain
    return;
  }
  SDL_DetachThread(thread);
}

// Takes over `held`, the heap-allocated shared_ptr that carries a reference through SDL's void*
// argument: the reference is moved out and the holder deleted. start() therefore deletes the
// holder only when no thread was created.
int BundleLoading::runWorker(void* held) {
  std::shared_ptr<BundleLoading> loading = std::move(*static_cast<std::shared_ptr<BundleLoading>*>(held));
  delete static_cast<std::shared_ptr<BundleLoading>*>(held);
  // Whatever the reading throws (std::bad_alloc included) fails the bundle: it still calls back.
  try {
    loading->readOnWorker();
  } catch (const std::exception& e) {
    loading->m_failure = std::string("reading threw: ") + e.what();
  } catch (...) {
    loading->m_failure = "reading threw";
  }
  MainThreadQueue::post([loading] { loading->finishOnMain(); });
  // Lowered only after the post, so that whoever reads 0 knows the result is already in the queue.
  --g_readsUnderWay;
  return 0;
}

// Returns the valid names in manifest order, each once. An absent key gives an empty list and no
// problem; ["a", 7, "a"] gives just "a" and two problems.
std::vector<std::string> BundleLoading::namesOf(const char* key, const nlohmann::json& manifest) {
  std::vector<std::string> names;
  const auto list = manifest.find(key);
  if (list == manifest.end()) return names;
  if (!list->is_array()) {
    problem(std::string("\"") + key + "\" is not an array");
    return names;
  }
  std::set<std::string> seen;
  for (const auto& entry : *list) {
    const std::string name = entry.is_string() ? entry.get<std::string>() : entry.dump();
    if (!entry.is_string() || !validName(name)) {
      problem(std::string(key) + ": " + name + " is not a valid name; left out");
    } else if (!seen.insert(name).second) {
      problem(std::string(key) + ": \"" + name + "\" is listed twice");
    } else {
      names.push_back(name);
    }
  }
  return names;
}

// Every file is resolved inside the bundle folder: a name or a symlink that leads elsewhere is refused.
bool BundleLoading::readInside(const std::string& file, std::string& text, std::string& error) const {
  const fs::path resolved = AssetPath::resolve(m_canonicalFolder, file, error);
  return !resolved.empty() && DataFile::read(resolved, text, error);
}

void BundleLoading::readOnWorker() {
  std::string text, error;
  std::error_code ec;
  // An empty folder means the current directory. canonical() resolves symlinks and fails on a path
  // that does not exist; its result is the base that the bundle's files are resolved against.
  m_canonicalFolder = fs::canonical(m_folder.empty() ? fs::path(".") : fs::path(m_folder), ec);
  if (ec || !readInside("bundle.json", text, error)) {
    m_failure = "cannot read \"" + m_folder + "/bundle.json\": " + (ec ? ec.message() : error);
    return;
  }
  const auto manifest = nlohmann::json::parse(text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) {
    m_failure = "\"" + m_folder + "/bundle.json\" is not a JSON object";
    return;
  }
  // This compares JSON values: 1 and 1.0 pass, the string "1" does not.
  if (const auto format = manifest.find("format"); format == manifest.end() || *format != 1) {
    m_failure = "\"" + m_folder + "/bundle.json\" is not of format 1";
    return;
  }

  // From here on an error skips one entry and the load continues. m_atlasFiles keeps the
  // manifest's order, which later decides whose region counts when two atlases share a name.
  for (const std::string& name : namesOf("atlases", manifest)) {
    AtlasFile atlas;
    atlas.name = name;
    if (!readInside(name + ".atlas.json", atlas.json, error)) {
      problem("atlas \"" + name + "\": cannot read \"" + name + ".atlas.json\": " + error +
              "; its regions are missing");
      continue;
    }
    const std::string page = TextureAtlas::pageFileOf(atlas.json);
    // The page name comes from the atlas description, not the manifest, so it has not been through
    // namesOf() and needs its own check.
    if (page.empty() || !validName(page)) {
      problem("atlas \"" + name + "\" names no valid page image; its regions are missing");
      continue;
    }
    const fs::path pageFile = AssetPath::resolve(m_canonicalFolder, page, error);
    if (pageFile.empty() || !ImageLimits::fileFits(pageFile, error)) {
      problem("atlas \"" + name + "\": page \"" + page + "\" refused: " + error + "; its regions are missing");
      continue;
    }
    atlas.page = AssetDecoder::decodeFile(AssetKind::Texture, pageFile, m_canonicalFolder, m_pageSettings);
    if (!atlas.page.surface) {
      problem("atlas \"" + name + "\": cannot load page \"" + page + "\": " + atlas.page.error +
              "; its regions are missing");
      continue;
    }
    m_atlasFiles.push_back(std::move(atlas));
  }

  for (const std::string& name : namesOf("timelines", manifest)) {
    if (!readInside(name + ".timeline.json", text, error)) {
      problem("timeline \"" + name + "\": cannot read \"" + name + ".timeline.json\": " + error + "; left out");
      continue;
    }
    if (TimelinePtr timeline = Timeline::parse(text, name, error)) {
      m_timelines.push_back(std::move(timeline));
    } else {
      problem("timeline \"" + name + "\": " + error + "; left out");
    }
  }
}

// Problems and a failure are traced even when the owner is gone; only the callbacks depend on it.
void BundleLoading::finishOnMain() {
  for (const std::string& line : m_problems) trace(line);
  if (!m_failure.empty()) {
    trace("[ AnimationBundle ] : \"" + m_folder + "\" failed to load: " + m_failure);
    if (!m_owner.expired() && m_onError) m_onError(m_failure);
    return;
  }
  if (m_owner.expired()) return;  // nobody waits: the decoded pages go with us

  // make_shared cannot be used: the constructor is private, and the friendship covers only
  // BundleLoading itself.
  auto bundle = std::shared_ptr<AnimationBundle>(new AnimationBundle(m_folder));
  for (AtlasFile& file : m_atlasFiles) {
    // Clips place regions in design pixels, one to a page pixel, however few the page keeps.
    TexturePtr page = AssetDecoder::textureOf(file.page, 1);
    auto atlas = TextureAtlas::fromJson(file.json, std::move(page), m_folder + "/" + file.name + ".atlas.json");
    for (const std::string& region : atlas->names()) {
      // emplace() leaves an existing entry alone and returns false: if the first and second atlas
      // both hold "eye", the map keeps the first one's texture.
      if (!bundle->m_regions.emplace(region, atlas->texture(region)).second)
        trace("[ AnimationBundle ] : \"" + m_folder + "\": region \"" + region + "\" of atlas \"" + file.name +
              "\" is already in an earlier atlas; the earlier one counts");
    }
    bundle->m_atlases.push_back(std::move(atlas));
  }
  for (TimelinePtr& timeline : m_timelines) {
    const auto& parts = timeline->parts();
    // AnimationBundle::createClip looks regions up without checking the result, so a timeline with
    // even one unknown region must not enter the bundle.
    const auto missing = std::find_if(parts.begin(), parts.end(), [&](const TimelinePart& part) {
      return !bundle->m_regions.contains(part.region);
    });
    if (missing != parts.end()) {
      trace("[ AnimationBundle ] : \"" + m_folder + "\": timeline \"" + timeline->name() + "\": region \"" +
            missing->region + "\" is in no atlas; left out");
      continue;
    }
    bundle->m_timelines.emplace(timeline->name(), std::move(timeline));
  }
  // This hands over the only reference: if there is no callback, or it does not keep the bundle,
  // the bundle is destroyed and thereby disposed.
  if (m_onLoaded) m_onLoaded(std::move(bundle));
}

}  // namespace engine
