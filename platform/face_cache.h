#pragma once
// The faces a font source keeps for the process, one per key, so that
// texts in the same face share one object (and one embedded font) and a
// face is loaded once however often it is asked for.

#include <map>
#include <memory>
#include <mutex>

// What becomes of a key whose face could not be made.
enum class TFailedFace {
  Remembered,  // asked again, it is none at once
  TriedAgain,  // asked again, it is made anew
};

template <typename TKey, typename TFace>
class TFaceCache {
 public:
  explicit TFaceCache(TFailedFace Failed) : FFailed(Failed) {}

  // The face kept for Key, made with Make() (a shared_ptr to the face, or
  // nullptr when it cannot be had) the first time. Make runs under the
  // cache's lock, so that a face is never made twice.
  template <typename TMake>
  std::shared_ptr<const TFace> Get(const TKey& Key, TMake Make) {
    const std::lock_guard lock(FMutex);
    const auto found = FFaces.find(Key);
    if (found != FFaces.end()) return found->second;
    std::shared_ptr<const TFace> face = Make();
    if (face || FFailed == TFailedFace::Remembered) FFaces.emplace(Key, face);
    return face;
  }

 private:
  TFailedFace FFailed;
  std::mutex FMutex;
  std::map<TKey, std::shared_ptr<const TFace>> FFaces;
};
