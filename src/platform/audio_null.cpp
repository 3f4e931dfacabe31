// The "null" output: every call is accepted and nothing is ever heard.
#include "platform/audio_output.h"

namespace {

class NullOutput : public AudioOutput {
 public:
  std::string name() const override { return "null"; }
  int newVoice() override { return nextVoice_ = (nextVoice_ + 1) & 0x3FFFFFFF; }
  void freeVoice(int) override {}
  void play(int, const Ref<Sound>&, const VoiceSettings&) override {}
  void apply(int, const VoiceSettings&) override {}
  void stop(int) override {}
  bool isPlaying(int) override { return false; }

 private:
  int nextVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> makeNullOutput() {
  return std::make_unique<NullOutput>();
}
