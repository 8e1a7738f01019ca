#include "audio/ListenAction.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "app/ErrorDisplay.h"
#include "app/MainWindow.h"
#include "app/UiServices.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundPlayer.h"
#include "explore/Keyboard.h"
#include "explore/Readout.h"

namespace {

const QString kListen = QStringLiteral("Прослушать сигнал");
const QString kNoDevice = QStringLiteral("Нет устройства вывода звука: прослушать сигнал нельзя.");

// Follows the task button's enabled state (the work mode) and runs the playing.
class Listening : public QObject {
 public:
  Listening(TfrmMain& w) : QObject(&w), w_(w), player_(new SoundPlayer(this)) {
    button_ = new QToolButton(w.ToolBar1);
    button_->setObjectName(QStringLiteral("tBtn_Listen"));
    button_->setToolTip(kListen);
    button_->setIcon(w.style()->standardIcon(QStyle::SP_MediaVolume));
    button_->setIconSize(QSize(32, 32));
    button_->setFixedSize(41, 38);
    button_->setAutoRaise(true);
    button_->setCheckable(true);
    button_->setFocusPolicy(Qt::NoFocus);
    if (auto* row = qobject_cast<QHBoxLayout*>(w.ToolBar1->layout()))
      row->insertWidget(row->indexOf(w.Button2) + 1, button_);
    // The window stays wide enough for the whole row.
    w.setMinimumWidth(std::max(w.minimumWidth(), w.ToolBar1->minimumSizeHint().width()));
    connect(button_, &QToolButton::clicked, this, [this] { RunGuarded([this] { Toggle(); }); });

    const QKeySequence keys(Qt::Key_F5);
    if (auto* signalMenu = qobject_cast<QMenu*>(w.mm->actions().value(1)->menu())) {
      item_ = signalMenu->addAction(kListen);
      item_->setObjectName(QStringLiteral("mm_Listen"));
      item_->setShortcut(keys);
      item_->setShortcutContext(Qt::WidgetShortcut);
      connect(item_, &QAction::triggered, this, [this] { button_->click(); });
    }
    auto* shortcut = new QAction(&w);
    shortcut->setShortcut(keys);
    w.addAction(shortcut);
    connect(shortcut, &QAction::triggered, this,
            [this] { button_->click(); });  // inert when disabled
    AddShortcutHint(button_, keys);

    player_->SetOnStopped([this] {
      button_->setChecked(false);
      w_.Readout().SetNote(QString());
    });
    w.ToolButton2->installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) Follow();
    return false;
  }

 private:
  void Follow() {
    const bool on = w_.ToolButton2->isEnabled();
    if (!on) player_->Stop();
    button_->setEnabled(on);
    if (item_) item_->setEnabled(on);
  }

  void Toggle() {
    if (player_->Playing()) {
      player_->Stop();
      return;
    }
    button_->setChecked(false);
    if (!Ui().HasAudioOutput()) {
      Ui().ShowMessage(&w_, kNoDevice);
      return;
    }
    const WorkSound sound = SoundOfWork(w_.Readout().Data());
    if (!player_->Play(sound.samples)) {
      Ui().ShowMessage(&w_, kNoDevice);
      return;
    }
    button_->setChecked(true);
    w_.Readout().SetNote(sound.note);
  }

  TfrmMain& w_;
  SoundPlayer* player_;
  QToolButton* button_ = nullptr;
  QAction* item_ = nullptr;
};

}  // namespace

void InstallListening(TfrmMain& window) { new Listening(window); }
