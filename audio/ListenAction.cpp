/*
 * Lets the user play the current work's signal from a tool button, a menu item or F5. All three
 * end in a click on the button, so Toggle is the single place that starts or stops the player.
 * Follow copies the enabled state of the followed widget to the controls, and the player's stopped
 * callback resets the button and the readout note.
 */
#include "audio/ListenAction.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QToolButton>

#include "audio/SoundBuffer.h"
#include "audio/SoundPlayer.h"
#include "core/ErrorDisplay.h"
#include "core/TranslatedText.h"
#include "core/UiServices.h"
#include "explore/Keyboard.h"
#include "explore/Readout.h"

namespace {

QString ListenText() { return QCoreApplication::translate("ListenControls", "Прослушать сигнал"); }

QString NoDeviceText() {
  return QCoreApplication::translate("ListenControls",
                                     "Нет устройства вывода звука: прослушать сигнал нельзя.");
}

}  // namespace

ListenControls::ListenControls(QWidget& window, ReadoutOverlay& readout, QWidget* follow)
    : QObject(&window),
      window_(window),
      readout_(readout),
      follow_(follow),
      player_(new SoundPlayer(this)) {
  button_ = new QToolButton(&window);
  button_->setObjectName(QStringLiteral("tBtn_Listen"));
  OnLanguage(button_, "toolTip", [button = button_] { button->setToolTip(ListenText()); });
  button_->setIcon(window.style()->standardIcon(QStyle::SP_MediaVolume));
  button_->setIconSize(QSize(32, 32));
  button_->setFixedSize(41, 38);
  button_->setAutoRaise(true);
  button_->setCheckable(true);
  button_->setFocusPolicy(Qt::NoFocus);
  connect(button_, &QToolButton::clicked, this, [this] { RunGuarded([this] { Toggle(); }); });

  const QKeySequence keys(Qt::Key_F5);
  item_ = new QAction(this);
  OnLanguage(item_, "text", [item = item_] { item->setText(ListenText()); });
  item_->setObjectName(QStringLiteral("mm_Listen"));
  item_->setShortcut(keys);
  // Keeps F5 visible on the menu item without making it act window-wide: two actions answering the
  // same key would be ambiguous to Qt, and neither would trigger.
  item_->setShortcutContext(Qt::WidgetShortcut);
  connect(item_, &QAction::triggered, this, [this] { button_->click(); });
  auto* shortcut = new QAction(&window);
  shortcut->setShortcut(keys);
  window.addAction(shortcut);
  connect(shortcut, &QAction::triggered, this,
          [this] { button_->click(); });  // inert when disabled
  AddShortcutHint(button_, keys);

  player_->SetOnStopped([this] {
    button_->setChecked(false);
    readout_.SetNote(QString());
  });
  if (follow_) follow_->installEventFilter(this);
  // The event filter reports only later changes, so the starting state is taken here.
  Follow();
}

bool ListenControls::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::EnabledChange) Follow();
  return false;
}

// Without a followed widget the controls stay disabled.
void ListenControls::Follow() {
  const bool on = follow_ && follow_->isEnabled();
  if (!on) player_->Stop();
  button_->setEnabled(on);
  item_->setEnabled(on);
}

void ListenControls::Toggle() {
  if (player_->Playing()) {
    player_->Stop();
    return;
  }
  // The click has already flipped the checkable button; it is unchecked until Play succeeds, so
  // both message paths leave it up.
  button_->setChecked(false);
  if (!Ui().HasAudioOutput()) {
    Ui().ShowMessage(&window_, NoDeviceText());
    return;
  }
  const WorkSound sound = SoundOfWork(readout_.Data());
  if (!player_->Play(sound.samples)) {
    Ui().ShowMessage(&window_, NoDeviceText());
    return;
  }
  button_->setChecked(true);
  readout_.SetNote(sound.note);
}
