#pragma once
// Plays a buffer of 16-bit mono samples through the default audio output.

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAudioSink;

class SoundPlayer : public QObject {
 public:
  explicit SoundPlayer(QObject* parent);
  ~SoundPlayer() override;

  // Starts playing the samples at kSoundRate; false when no output can take them.
  bool Play(const std::vector<int16_t>& samples);
  void Stop();
  bool Playing() const { return sink_ != nullptr; }

  // Runs when the playing ends, by itself or by Stop.
  void SetOnStopped(std::function<void()> onStopped) { onStopped_ = std::move(onStopped); }

 private:
  void Finish();

  std::unique_ptr<QAudioSink> sink_;
  QByteArray bytes_;
  QBuffer buffer_;
  std::function<void()> onStopped_;
};
