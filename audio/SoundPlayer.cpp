/*
 * Plays one buffer at a time through a QAudioSink that reads from buffer_. Running out of samples,
 * a failed start and Stop all end in Finish, which empties sink_, the mark of playing. The bytes
 * are kept in members because the sink reads them after Play returns.
 */
#include "audio/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "audio/SoundBuffer.h"

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
  // Cleared first, since stopping the sink can lead into Finish, which would run the callback
  // during destruction.
  onStopped_ = nullptr;
  if (sink_) sink_->stop();
}

bool SoundPlayer::Play(const std::vector<int16_t>& samples) {
  Stop();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || samples.empty()) return false;
  QAudioFormat format;
  format.setSampleRate(kSoundRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return false;

  bytes_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                      static_cast<qsizetype>(samples.size() * sizeof(int16_t)));
  buffer_.close();
  buffer_.setData(bytes_);
  buffer_.open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::IdleState || state == QAudio::StoppedState) Finish();
  });
  sink_->start(&buffer_);
  // A state change during start() may already have emptied sink_.
  if (sink_ && sink_->error() != QAudio::NoError) {
    Finish();
    return false;
  }
  return true;
}

void SoundPlayer::Stop() {
  if (sink_) Finish();
}

void SoundPlayer::Finish() {
  if (!sink_) return;
  // The sink is released after its signal has returned.
  QAudioSink* sink = sink_.release();
  sink->disconnect(this);
  sink->stop();
  sink->deleteLater();
  buffer_.close();
  // Runs last, when Playing() is already false.
  if (onStopped_) onStopped_();
}
