#include "platform/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "platform/audio/listener.h"
#include "platform/audio/speaker.h"
#include "platform/core/log.h"

namespace motti {
namespace {

constexpr int kVoiceCount = 32;
constexpr float kHeadroom = 0.6f;        // leaves room for several loud sounds before the limiter has to act
constexpr float kFaintest = 0.002f;      // a gain that is not worth a voice
constexpr float kIncumbentEdge = 1.25f;  // keeps two like sounds from trading one voice every frame
constexpr float kClearAir = 10;          // metres within which the air takes nothing away
constexpr float kMufflingDistance = 80;  // metres of air and trees beyond that, which take the highs down to 37 %
constexpr float kBesideTheHead = 2;      // metres within which a sound moves to the middle
constexpr float kFreshFor = 0.1f;        // seconds within which a clip still starts from its very beginning
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

// A playback that could be heard this frame.
struct Candidate {
  const Speaker* From;
  const Playback* Sound;
  float Gain;
  float Claim;  // its loudness, as it counts in the contest for voices

  bool Loops() const { return From->Loops && !Sound->IsOneShot; }
};

// What a source was last given, so that a frame tells the device only what changed. Not a number until then.
struct Settings {
  Vec3 Place{kUnset};
  float Radius = kUnset;
  float Gain = kUnset;
  float Pitch = kUnset;
  float HighGain = kUnset;  // of the air's filter, as the source took it
  int Loops = -1;
};

struct Voice {
  ALuint Source = 0;
  std::uint64_t Serial = 0;  // of its playback; 0 when free
  Settings Given;
};

class Output final : public Service {
 public:
  ~Output() override;

  bool IsOpen() const { return context_ != nullptr; }
  // Every clip of the frames since the last call, and what became of it.
  std::unordered_map<const Clip*, Passage> TakePassages() { return std::exchange(passages_, {}); }
  ALCdevice* Device() const { return device_; }
  // Takes the device over; null is allowed.
  void Open(ALCdevice* device, std::vector<ALCint> attributes);
  void Record() { recording_ = true; }

 private:
  void EndFrame() override;

  void ChooseCandidates(Vec3 ear);
  // Keeps what each clip came to, while the mix is recorded.
  void Note(Vec3 ear);
  Voice* VoiceOf(std::uint64_t serial);
  void Adjust(Voice& voice, const Candidate& candidate, const Pose& ear) const;
  void Start(ALuint source, const Playback& playback);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint air_filter_ = 0;
  std::array<Voice, kVoiceCount> voices_;
  std::unordered_map<const Clip*, ALuint> buffers_;
  std::vector<Candidate> chosen_;
  std::array<std::uint64_t, kVoiceCount> held_{};  // the voices' serials in order, for the contest
  std::unordered_map<const Clip*, Passage> passages_;
  bool recording_ = false;
};

Output::~Output() {
  if (context_) {
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.Source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &air_filter_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void Output::Open(ALCdevice* device, std::vector<ALCint> attributes) {
  device_ = device;
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  if (device_) context_ = alcCreateContext(device_, attributes.data());
  if (!context_) return Log("There is no sound device; the game will be silent.");
  alcMakeContextCurrent(context_);
  alDistanceModel(AL_NONE);  // Speaker::Carry decides, so that the rules and the ear agree
  alGenFilters(1, &air_filter_);
  alFilteri(air_filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  // The resamplers are listed by quality, and the plainer ones add a hiss to clips of our sample rate.
  const ALint resampler = std::min(alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1, 3);
  for (Voice& voice : voices_) {
    alGenSources(1, &voice.Source);
    alSourcei(voice.Source, AL_SOURCE_RESAMPLER_SOFT, resampler);
  }
}

void Output::EndFrame() {
  if (!IsOpen()) return;
  const Pose ear = Use<Hearing>().Ear();
  ChooseCandidates(ear.Position);
  alListenerf(AL_GAIN, Listener::Volume() * kHeadroom);
  for (Voice& voice : voices_) {
    const auto is_its = [&](const Candidate& candidate) { return candidate.Sound->Serial == voice.Serial; };
    if (voice.Serial == 0 || std::ranges::any_of(chosen_, is_its)) continue;
    alSourceStop(voice.Source);
    voice.Serial = 0;
  }
  for (const Candidate& candidate : chosen_) {
    Voice* held = VoiceOf(candidate.Sound->Serial);
    Voice& voice = held ? *held : *VoiceOf(0);
    voice.Serial = candidate.Sound->Serial;
    Adjust(voice, candidate, ear);
    if (!held) Start(voice.Source, *candidate.Sound);
  }
}

void Output::ChooseCandidates(Vec3 ear) {
  chosen_.clear();
  if (Listener::IsPaused()) return;
  std::ranges::transform(voices_, held_.begin(), &Voice::Serial);
  std::ranges::sort(held_);
  for (const Ref<Speaker>& speaker : Use<Hearing>().Playing()) {
    if (!speaker) continue;
    const float carried = Clamp01(speaker->Volume) * speaker->Gain * speaker->Carry(ear);
    for (const Playback& playback : speaker->Playbacks()) {
      const float gain = Clamp01(carried * playback.Volume);
      if (!(gain > kFaintest)) continue;
      const bool held = std::ranges::binary_search(held_, playback.Serial);
      Candidate candidate{speaker.Find(), &playback, gain, held ? gain * kIncumbentEdge : gain};
      // Most clips die away, so a shot's tail yields to a new shot.
      if (!candidate.Loops()) candidate.Claim *= 1 - playback.Elapsed / playback.Of->Length();
      chosen_.push_back(candidate);
    }
  }
  if (chosen_.size() > kVoiceCount) {
    std::ranges::nth_element(chosen_, chosen_.begin() + kVoiceCount, {}, [](const Candidate& candidate) {
      return std::tuple(candidate.From->Priority, -candidate.Claim);
    });
  }
  if (recording_) Note(ear);
  if (chosen_.size() > kVoiceCount) chosen_.resize(kVoiceCount);
}

void Output::Note(Vec3 ear) {
  const float listener = Listener::Volume() * kHeadroom;
  for (std::size_t i = 0; i < chosen_.size(); ++i) {
    const Candidate& candidate = chosen_[i];
    Passage& passage = passages_[candidate.Sound->Of];
    if (i >= kVoiceCount) {
      // A tail that yields to a newer sound is no loss.
      if (candidate.Sound->Elapsed < kFreshFor) passage.Denied = std::max(passage.Denied, candidate.Gain * listener);
    } else if (candidate.Gain * listener > passage.Gain) {
      passage.Gain = candidate.Gain * listener;
      passage.Metres = candidate.From->Positional ? Distance(candidate.From->Position(), ear) : 0;
    }
  }
}

Voice* Output::VoiceOf(std::uint64_t serial) {
  const auto found = std::ranges::find(voices_, serial, &Voice::Serial);
  return found == voices_.end() ? nullptr : &*found;
}

// The device's listener never moves: every source is placed as seen from the ear.
void Output::Adjust(Voice& voice, const Candidate& candidate, const Pose& ear) const {
  const Speaker& speaker = *candidate.From;
  const ALuint source = voice.Source;
  Settings& given = voice.Given;
  const Vec3 place = speaker.Positional ? Rotate(Inverse(ear.Rotation), speaker.Position() - ear.Position) : kZero;
  if (place != given.Place) alSource3f(source, AL_POSITION, place.x, place.y, -place.z);
  const float radius = speaker.Positional ? kBesideTheHead : 0;
  if (radius != given.Radius) alSourcef(source, AL_SOURCE_RADIUS, radius);
  if (candidate.Gain != given.Gain) alSourcef(source, AL_GAIN, candidate.Gain);
  const float pitch = speaker.Rate();
  if (pitch != given.Pitch) alSourcef(source, AL_PITCH, pitch);
  const int loops = candidate.Loops();
  if (loops != given.Loops) alSourcei(source, AL_LOOPING, loops);
  const float muffled = std::max(0.0f, Length(place) - kClearAir) / kMufflingDistance;
  const float high_gain = std::exp(-muffled);
  if (high_gain != given.HighGain) {
    alFilterf(air_filter_, AL_LOWPASS_GAINHF, high_gain);
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(air_filter_));
  }
  given = {place, radius, candidate.Gain, pitch, high_gain, loops};
}

void Output::Start(ALuint source, const Playback& playback) {
  ALuint& buffer = buffers_[playback.Of];
  if (buffer == 0) {
    const Samples samples = playback.Of->Load();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), std::span(samples).size_bytes(), kSampleRate);
  }
  alSourcei(source, AL_BUFFER, buffer);
  alSourcef(source, AL_SEC_OFFSET, playback.Elapsed < kFreshFor ? 0 : playback.Elapsed);
  alSourcePlay(source);
}

}  // namespace

void OpenSoundDevice() { Use<Output>().Open(alcOpenDevice(nullptr), {}); }

void SuspendSoundDevice(bool suspended) {
  const Output& output = Use<Output>();
  if (output.IsOpen()) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output.Device());
}

Recording RecordSound(float seconds) {
  return RecordSound(seconds, [] { World::Current().Advance(); });
}

Recording RecordSound(float seconds, const std::function<void()>& advance) {
  Output& output = Use<Output>();
  if (!output.Device()) {
    output.Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  output.Record();
  output.TakePassages();
  Recording recording;
  std::array<std::array<float, 2>, kSampleRate / kFramesPerSecond> mixed{};
  for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) {
    advance();
    alcRenderSamplesSOFT(output.Device(), mixed.data(), mixed.size());
    for (const auto& [left, right] : mixed) {
      recording.Left.push_back(left);
      recording.Right.push_back(right);
    }
  }
  recording.Clips = output.TakePassages();
  return recording;
}

}  // namespace motti
