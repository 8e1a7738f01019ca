/*
 * Builds the panel's widgets in code, ties them to the shared labState and asks for a new picture
 * through one callback. A user's change runs a handler that writes labState, refreshes the
 * captions and fields that depend on it, and ends with redrawLab_. ShowState goes the other way,
 * from labState to the widgets, and does not redraw. Numeric fields come from a table and are
 * built last, since each is placed in a group that must already exist. The gradient behind the
 * controls is painted into an image on each resize.
 */
#include "panel/ParameterPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "core/ErrorDisplay.h"
#include "core/TranslatedText.h"
#include "plot/Canvas.h"
#include "plot/GraphFrame.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"

namespace {

// Design geometry: the groups stand 5 px in from the panel's left edge.
constexpr int kGroupLeft = 5;
// With the 5 px margin a group ends at x = 210, 6 px short of kWidth.
constexpr int kGroupWidth = 205;
constexpr int kFieldTop = 18;  // first field row below a group's title
// Fields 21 px high at a pitch of 25 leave 4 px between rows. Row 3 starts at 18 + 3 * 25 = 93 and
// ends at 114, inside a group 124 px high.
constexpr int kFieldPitch = 25;
constexpr int kFieldHeight = 21;

QColor ColorOf(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

void SetBackground(QWidget* w, const QColor& colour) {
  // A plain child widget lets its parent show through, so the palette colour takes effect only
  // together with autoFillBackground.
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The panel's own text (a source of the context "ParameterPanel") in the interface's language.
void Tr(QObject* object, const char* property, const char* source) {
  // Qt's text extraction cannot see a source passed as a variable, so callers mark their literals
  // with QT_TRANSLATE_NOOP.
  SetTranslated(object, property, "ParameterPanel", source);
}

QGroupBox* MakeGroup(const char* title, QWidget* parent, int top, int height) {
  auto* box = new QGroupBox(parent);
  Tr(box, "title", title);
  box->setGeometry(kGroupLeft, top, kGroupWidth, height);
  return box;
}

// A bold centred caption over a signal-kind list, on the panel's gradient.
QLabel* MakeKindCaption(QWidget* parent, int top) {
  auto* label = new QLabel(parent);
  Tr(label, "text", QT_TRANSLATE_NOOP("ParameterPanel", "Вид сигнала"));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(kGroupLeft, top, kGroupWidth, 16);
  return label;
}

// The language callback keeps its own copy of the vector, but that copies only pointers: the texts
// must be string literals or live as long as the list.
QComboBox* MakeKindList(QWidget* parent, int top, std::vector<const char*> items) {
  auto* list = new QComboBox(parent);
  list->setEditable(false);
  // The callback addresses items by index, so one empty placeholder per text has to exist first.
  for (std::size_t i = 0; i < items.size(); ++i) list->addItem(QString());
  // Renaming the items keeps the chosen one and runs no handler.
  OnLanguage(list, "items", [list, items] {
    for (std::size_t i = 0; i < items.size(); ++i)
      list->setItemText(static_cast<int>(i),
                        QCoreApplication::translate("ParameterPanel", items[i]));
  });
  list->setCurrentIndex(0);
  list->setGeometry(kGroupLeft, top, kGroupWidth, kFieldHeight);
  return list;
}

// A group of radio buttons whose title and items follow the interface's language.
RadioGroup* MakeRadioGroup(QWidget* parent, const char* title, std::vector<const char*> items) {
  // Created with the right number of empty buttons, which the loop below then binds to their texts
  // by index.
  auto* group =
      new RadioGroup(QString(), QStringList(static_cast<qsizetype>(items.size())), parent);
  Tr(group, "title", title);
  for (std::size_t i = 0; i < items.size(); ++i)
    Tr(group->Button(static_cast<int>(i)), "text", items[i]);
  return group;
}

}  // namespace

ParameterPanel::ParameterPanel(QWidget* parent, std::function<void()> redrawLab)
    : QWidget(parent), redrawLab_(std::move(redrawLab)) {
  SetBackground(this, ColorOf(clBtnFace));
  // Later siblings stack above earlier ones, so the picture label is created before the controls
  // and stays behind them.
  iPanel = new QLabel(this);
  iPanel->setScaledContents(true);
  iPanel->setGeometry(0, 0, kWidth - 1, height());

  BuildWork1();
  BuildWork2();
  BuildWork34();
  BuildWork5();
  BuildFields();

  // Every work's controls stay hidden until that work is entered.
  for (QWidget* w : {static_cast<QWidget*>(frSettings1), static_cast<QWidget*>(lbl_Type1),
                     static_cast<QWidget*>(cb_Type1), static_cast<QWidget*>(frSettings2),
                     static_cast<QWidget*>(lbl_Type2), static_cast<QWidget*>(cb_Type2),
                     static_cast<QWidget*>(frType), static_cast<QWidget*>(frModulation),
                     static_cast<QWidget*>(frForm), static_cast<QWidget*>(frSM),
                     static_cast<QWidget*>(frFM), static_cast<QWidget*>(panel4)})
    w->hide();
  // The eight settings boxes share one place in panel4. Just the box of list item 0 is left
  // showing, and it appears on screen once panel4 itself is shown.
  for (QGroupBox* box : Settings4Groups()) box->setVisible(box == fr_Settings41);

  // Controls are found by their names (the works' rows name what they show).
  const std::pair<const char*, QWidget*> named[] = {
      {"frSettings1", frSettings1}, {"lbl_Type1", lbl_Type1},       {"cb_Type1", cb_Type1},
      {"frSettings2", frSettings2}, {"lbl_Type2", lbl_Type2},       {"cb_Type2", cb_Type2},
      {"frType", frType},           {"frModulation", frModulation}, {"frForm", frForm},
      {"frSM", frSM},               {"frFM", frFM},                 {"panel4", panel4},
      {"cb_Type4", cb_Type4},       {"sb_Step4", sb_Step4}};
  // Control() searches by object name, so a new group or selector has to be listed above, or be
  // named elsewhere, before it can be found.
  for (const auto& [name, control] : named)
    if (control->objectName().isEmpty()) control->setObjectName(QLatin1String(name));
  // The hints are made again in the language the interface changes to.
  OnLanguage(this, "fieldHints", [this] { ShowFieldHints(); });
}

QWidget* ParameterPanel::Control(std::string_view name) const {
  // The search is recursive, so controls inside panel4 and the numeric fields are found too. The
  // size is passed because a string_view need not end in a zero byte.
  return findChild<QWidget*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

int ParameterPanel::SelectorItem(std::string_view name) const {
  // qobject_cast of a null pointer gives null, so an unknown name falls through both tests to -1,
  // as does a control that is no selector.
  QWidget* control = Control(name);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentIndex();
  if (auto* group = qobject_cast<RadioGroup*>(control)) return group->ItemIndex();
  return -1;
}

QString ParameterPanel::SelectorCaption(std::string_view name) const {
  QWidget* control = Control(name);
  if (auto* group = qobject_cast<RadioGroup*>(control)) return group->title();
  if (!control) return {};
  // A list has no title of its own; its caption is the label whose buddy it is. The setBuddy calls
  // in the Build methods are therefore needed here, not just for keyboard use.
  for (const QLabel* label : findChildren<QLabel*>())
    if (label->buddy() == control) return label->text();
  return {};
}

QString ParameterPanel::SelectorText(std::string_view name) const {
  QWidget* control = Control(name);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  if (auto* group = qobject_cast<RadioGroup*>(control))
    if (const QRadioButton* b = group->Button(group->ItemIndex())) return b->text();
  return {};
}

void ParameterPanel::ShowSelectorItem(std::string_view name, int index) {
  QWidget* control = Control(name);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // Keeps currentIndexChanged from any listener while the item is set from code.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
  } else if (auto* group = qobject_cast<RadioGroup*>(control)) {
    group->SetItemIndex(index);
  }
}

void ParameterPanel::ChooseItem(std::string_view name, int index) {
  // The item is set first because the handlers take the choice from the widget, not from an
  // argument. The handler then runs even if the item was already shown, and it is called directly,
  // without the RunGuarded wrapper that the signal connections use.
  ShowSelectorItem(name, index);
  const std::pair<std::string_view, void (ParameterPanel::*)()> handlers[] = {
      {"cb_Type1", &ParameterPanel::cb_Type1Change},
      {"cb_Type2", &ParameterPanel::cb_Type2Change},
      {"cb_Type4", &ParameterPanel::cb_Type4Change},
      {"frType", &ParameterPanel::frTypeClick},
      {"frModulation", &ParameterPanel::frModulationClick},
      {"frForm", &ParameterPanel::frFormClick}};
  for (const auto& [selector, handler] : handlers)
    if (selector == name) (this->*handler)();
}

void ParameterPanel::BuildWork1() {
  frSettings1 = MakeGroup(QT_TRANSLATE_NOOP("ParameterPanel", "Параметры сигнала"), this, 5, 74);
  lbl_Type1 = MakeKindCaption(this, 84);
  // The item order is part of the state's coding: cb_Type1Change stores 11 + index, so these items
  // give 11, 12 and 13. ShowKind1 also tells the kinds apart by index.
  cb_Type1 = MakeKindList(this, 103,
                          {QT_TRANSLATE_NOOP("ParameterPanel", "Прямоугольный импульс"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Синусоидальное напряжение"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Пилообразное напряжение")});
  lbl_Type1->setBuddy(cb_Type1);
  Tr(cb_Type1, "toolTip", QT_TRANSLATE_NOOP("ParameterPanel", "Изменение формы сигнала"));
  // The combo box emits activated for a user's choice and not for setCurrentIndex, so showing a
  // state from code does not run the handler.
  connect(cb_Type1, &QComboBox::activated, this,
          [this] { RunGuarded([this] { cb_Type1Change(); }); });
}

void ParameterPanel::BuildWork2() {
  frSettings2 = MakeGroup(QT_TRANSLATE_NOOP("ParameterPanel", "Параметры сигнала"), this, 5, 148);
  lbl_Type2 = MakeKindCaption(this, 158);
  // These items give the codes 21 to 24. Index 3, the sine, is the one ShowKind2 treats
  // differently, so an item inserted before it would need a change there.
  cb_Type2 = MakeKindList(this, 178,
                          {QT_TRANSLATE_NOOP("ParameterPanel", "Прямоугольные импульсы"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Треугольные импульсы"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Пилообразные импульсы"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Синусоидальное колебание")});
  lbl_Type2->setBuddy(cb_Type2);
  Tr(cb_Type2, "toolTip", QT_TRANSLATE_NOOP("ParameterPanel", "Изменение формы сигнала"));
  connect(cb_Type2, &QComboBox::activated, this,
          [this] { RunGuarded([this] { cb_Type2Change(); }); });
}

void ParameterPanel::BuildWork34() {
  frType = MakeRadioGroup(this, QT_TRANSLATE_NOOP("ParameterPanel", "Тип сигнала"),
                          {QT_TRANSLATE_NOOP("ParameterPanel", "Радиосигнал"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Видеосигнал")});
  frType->setGeometry(kGroupLeft, 5, kGroupWidth, 60);
  frType->SetItemIndex(0);
  // Attached after the initial item is set, so setting it cannot run the handler while the fields
  // are still unbuilt.
  frType->SetOnClick([this] { RunGuarded([this] { frTypeClick(); }); });

  frModulation = MakeRadioGroup(this, QT_TRANSLATE_NOOP("ParameterPanel", "Модуляция"),
                                {QT_TRANSLATE_NOOP("ParameterPanel", "Нет"),
                                 QT_TRANSLATE_NOOP("ParameterPanel", "Амплитудная"),
                                 QT_TRANSLATE_NOOP("ParameterPanel", "Фазовая"),
                                 QT_TRANSLATE_NOOP("ParameterPanel", "Частотная")});
  frModulation->setGeometry(kGroupLeft, 70, kGroupWidth, 102);
  // Item 1 agrees with the initial a1Modulation_ of 1. The index is stored in labState.modulation
  // as it is, so item 0 has to stay the one for no modulation.
  frModulation->SetItemIndex(1);
  frModulation->SetOnClick([this] { RunGuarded([this] { frModulationClick(); }); });

  frForm = MakeRadioGroup(this, QT_TRANSLATE_NOOP("ParameterPanel", "Форма сигнала"),
                          {QT_TRANSLATE_NOOP("ParameterPanel", "Синусоида"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Прямоугольник"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Треугольник"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Пила")});
  frForm->setGeometry(kGroupLeft, 178, kGroupWidth, 102);
  frForm->SetItemIndex(0);
  frForm->SetOnClick([this] { RunGuarded([this] { frFormClick(); }); });

  // The five groups stack downwards with gaps of 5 or 6 px: this one spans y = 285 to 409, the
  // next 415 to 538. A panel shorter than 538 px cuts off the last.
  frSM = MakeGroup(QT_TRANSLATE_NOOP("ParameterPanel", "НЧ колебания"), this, 285, 124);
  frFM = MakeGroup(QT_TRANSLATE_NOOP("ParameterPanel", "ВЧ колебания"), this, 415, 123);
}

void ParameterPanel::BuildWork5() {
  panel4 = new QFrame(this);
  panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel4->setLineWidth(1);
  panel4->setGeometry(0, 0, kWidth, 208);
  // The opaque fill hides the gradient behind the controls of this work.
  SetBackground(panel4, ColorOf(clBtnFace));

  lblType4 = new QLabel(panel4);
  Tr(lblType4, "text", QT_TRANSLATE_NOOP("ParameterPanel", "Вид сигнала"));
  lblType4->setAlignment(Qt::AlignCenter);
  lblType4->setGeometry(kGroupLeft, 5, kGroupWidth, 16);
  // Position i gives the code 41 + i and also picks entry i of Settings4Groups, so the items and
  // the eight boxes must keep the same order.
  cb_Type4 = MakeKindList(panel4, 25,
                          {QT_TRANSLATE_NOOP("ParameterPanel", "Меандр"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Прямоугольные импульсы"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Импульсы пилообразной формы"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Колебания треугольной формы"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Импульс вида sin(x)/x"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "АМ колебание"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "Фазоманипулированное колебание"),
                           QT_TRANSLATE_NOOP("ParameterPanel", "ЧМ колебание")});
  lblType4->setBuddy(cb_Type4);
  connect(cb_Type4, &QComboBox::activated, this,
          [this] { RunGuarded([this] { cb_Type4Change(); }); });

  lbl_Step4 = new QLabel(panel4);
  ShowStepCaption(1);
  lbl_Step4->setGeometry(8, 56, 56, 14);
  sb_Step4 = new QScrollBar(Qt::Horizontal, panel4);
  sb_Step4->setGeometry(68, 54, 141, 17);
  // Raising the minimum moves the value from 0 to 1 and emits valueChanged, so the range is set
  // before the handler is connected; otherwise a redraw would run in the middle of building.
  sb_Step4->setRange(1, 15);
  sb_Step4->setSingleStep(1);
  sb_Step4->setPageStep(5);
  sb_Step4->setValue(1);
  connect(sb_Step4, &QScrollBar::valueChanged, this,
          [this] { RunGuarded([this] { sb_Step4Change(); }); });

  // Addresses of the members, so that the loop can assign them. Each box takes the same place, y =
  // 78 to 202, within the 208 px of panel4.
  QGroupBox** boxes[8] = {&fr_Settings41, &fr_Settings42, &fr_Settings43, &fr_Settings44,
                          &fr_Settings45, &fr_Settings46, &fr_Settings47, &fr_Settings48};
  for (QGroupBox** box : boxes)
    *box = MakeGroup(QT_TRANSLATE_NOOP("ParameterPanel", "Настройки сигнала"), panel4, 78, 124);
}

void ParameterPanel::BuildFields() {
  // One label and edit per row of the field table, stacked downwards in each group in table
  // order; labels stand right-aligned to the left of their fields.
  std::string_view lastGroup;
  int row = 0;
  for (const NumericField& field : NumericFields()) {
    // The row count restarts whenever the group name changes, so the table must keep the rows of a
    // group together; a group that came up twice would have its later fields laid over the first
    // ones.
    if (field.group != lastGroup) row = 0;
    lastGroup = field.group;
    QGroupBox* box = GroupNamed(field.group);
    // A 92 px label puts the field at 6 + 92 + 6 = 104 with a width of 205 - 104 - 8 = 93. A 66 px
    // label puts it at 78 with a width of 119.
    const int labelWidth = (field.group == "frSM" || field.group == "frFM") ? 92 : 66;
    const int top = kFieldTop + row * kFieldPitch;
    const int fieldLeft = 6 + labelWidth + 6;

    auto* label = new QLabel(box);
    // The callback and fields_ both keep the address of the table entry, not a copy, so the table
    // has to outlive the panel.
    OnLanguage(label, "text", [label, &field] { label->setText(FieldLabelText(field)); });
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(6, top, labelWidth, kFieldHeight);
    auto* edit = new NumericEdit(QString::fromUtf8(field.defaultText), box);
    edit->setObjectName(QString::fromLatin1(field.name.data(), field.name.size()));
    edit->setGeometry(fieldLeft, top, kGroupWidth - fieldLeft - 8, kFieldHeight);
    // setMaxLength also cuts text already in the field, so a default of more than five characters
    // would lose its end here.
    if (field.name == "txt_E1" || field.name == "txt_E2") edit->setMaxLength(5);

    fields_.push_back({&field, label, edit});
    ++row;
  }
  // A second loop, because the handlers keep pointers to elements of fields_. A push_back may move
  // the elements, so the vector must be complete first and must not grow afterwards.
  for (const FieldWidgets& w : fields_) {
    const FieldWidgets* self = &w;
    w.edit->SetOnExit([this, self] { CommitField(*self); });
  }

  // Shortcuts for the fields whose meaning or visibility changes. The Show methods use them
  // without a null check, so the table must contain these four names.
  lbl_ti1 = FieldLabel("txt_ti1");
  txt_ti1 = Field("txt_ti1");
  lbl_ti2 = FieldLabel("txt_ti2");
  txt_ti2 = Field("txt_ti2");
  lbl_tz = FieldLabel("txt_tz");
  txt_tz = Field("txt_tz");
  lbl_A1 = FieldLabel("txt_A1");
  txt_A1 = Field("txt_A1");
}

QGroupBox* ParameterPanel::GroupNamed(std::string_view name) const {
  const std::pair<std::string_view, QGroupBox*> groups[] = {{"frSettings1", frSettings1},
                                                            {"frSettings2", frSettings2},
                                                            {"frSM", frSM},
                                                            {"frFM", frFM},
                                                            {"fr_Settings41", fr_Settings41},
                                                            {"fr_Settings42", fr_Settings42},
                                                            {"fr_Settings43", fr_Settings43},
                                                            {"fr_Settings44", fr_Settings44},
                                                            {"fr_Settings45", fr_Settings45},
                                                            {"fr_Settings46", fr_Settings46},
                                                            {"fr_Settings47", fr_Settings47},
                                                            {"fr_Settings48", fr_Settings48}};
  for (const auto& [groupName, box] : groups)
    if (groupName == name) return box;
  // In a release build the assert does nothing and the caller gets nullptr, so a new group in the
  // field table needs an entry in the list above.
  Q_ASSERT_X(false, "ParameterPanel", "a field names a group the panel does not have");
  return nullptr;
}

std::array<QGroupBox*, 8> ParameterPanel::Settings4Groups() const {
  return {fr_Settings41, fr_Settings42, fr_Settings43, fr_Settings44,
          fr_Settings45, fr_Settings46, fr_Settings47, fr_Settings48};
}

const ParameterPanel::FieldWidgets* ParameterPanel::FindField(std::string_view name) const {
  // The returned pointer leads into fields_ and stays valid because the vector is filled once, in
  // BuildFields.
  for (const FieldWidgets& w : fields_)
    if (w.field->name == name) return &w;
  return nullptr;
}

NumericEdit* ParameterPanel::Field(std::string_view name) const {
  const FieldWidgets* w = FindField(name);
  return w ? w->edit : nullptr;
}

QLabel* ParameterPanel::FieldLabel(std::string_view name) const {
  const FieldWidgets* w = FindField(name);
  return w ? w->label : nullptr;
}

void ParameterPanel::FieldExit(std::string_view name) {
  // The same path as leaving the field with the keyboard focus; an unknown name does nothing.
  if (const FieldWidgets* w = FindField(name)) CommitField(*w);
}

void ParameterPanel::CommitField(const FieldWidgets& widgets) {
  RunGuarded([&] {
    // An exception here would skip both the write-back and the redraw. An empty result leaves the
    // text as typed, and the redraw still runs.
    if (const auto shown = CommitFieldText(*widgets.field, widgets.edit->text(), labState))
      widgets.edit->setText(*shown);
    redrawLab_();
  });
}

// -------------------------------------------------------------------------------------------
// Selectors.

void ParameterPanel::cb_Type1Change() {
  // The state is written first because ShowFieldHints works out each field's parameter from
  // labState. The redraw comes last, when panel and state agree.
  labState.signalCode = 11 + cb_Type1->currentIndex();
  ShowKind1();
  ShowFieldHints();
  redrawLab_();
}

// One field serves two parameters: the pulse width for item 0 and the start phase for item 1.
// Label and text change together, or the old number would stand under the new name. Item 2 needs
// neither, so both are hidden.
void ParameterPanel::ShowKind1() {
  const int i = cb_Type1->currentIndex();
  if (i == 0) {
    lbl_ti1->show();
    txt_ti1->show();
    // Field labels are translated in the context "NumericField" and not in the panel's own, hence
    // SetTranslated in place of Tr.
    SetTranslated(lbl_ti1, "text", "NumericField", QT_TRANSLATE_NOOP("NumericField", "tи"));
    txt_ti1->setText(FormatR5(labState.pulseWidthTi));
  } else if (i == 1) {
    lbl_ti1->show();
    txt_ti1->show();
    SetTranslated(lbl_ti1, "text", "NumericField", QT_TRANSLATE_NOOP("NumericField", "f"));
    txt_ti1->setText(FormatR5(labState.startPhase));
  } else if (i == 2) {
    lbl_ti1->hide();
    txt_ti1->hide();
  }
}

void ParameterPanel::cb_Type2Change() {
  labState.signalCode = 21 + cb_Type2->currentIndex();
  ShowKind2();
  ShowFieldHints();
  redrawLab_();
}

void ParameterPanel::ShowKind2() {
  // The sine has a start phase where the pulses have a width, and no use for the tz field. Both
  // values are the same labState members that ShowKind1 shows.
  if (cb_Type2->currentIndex() == 3) {
    SetTranslated(lbl_ti2, "text", "NumericField", QT_TRANSLATE_NOOP("NumericField", "f"));
    txt_ti2->setText(FormatR5(labState.startPhase));
    lbl_tz->hide();
    txt_tz->hide();
  } else {
    SetTranslated(lbl_ti2, "text", "NumericField", QT_TRANSLATE_NOOP("NumericField", "tи"));
    txt_ti2->setText(FormatR5(labState.pulseWidthTi));
    lbl_tz->show();
    txt_tz->show();
  }
}

void ParameterPanel::cb_Type4Change() {
  const int i = cb_Type4->currentIndex();
  // With no item chosen (index -1) the code stays as it was. Item 4 gives 45, and ShowKind4 then
  // opens fr_Settings45.
  if (i >= 0 && i < static_cast<int>(Settings4Groups().size())) labState.signalCode = 41 + i;
  ShowKind4();
  redrawLab_();
}

void ParameterPanel::ShowKind4() {
  const auto boxes = Settings4Groups();
  // Hiding all boxes first means the previous choice need not be remembered; an index outside the
  // list leaves them all hidden.
  for (QGroupBox* box : boxes) box->hide();
  const int i = cb_Type4->currentIndex();
  if (i >= 0 && i < static_cast<int>(boxes.size())) boxes[i]->show();
}

void ParameterPanel::frTypeClick() {
  // Stored without an offset, so the button order in BuildWork34 defines the values: 0 for the
  // first button, 1 for the second.
  labState.signalType = frType->ItemIndex();
  redrawLab_();
}

void ParameterPanel::frFormClick() {
  labState.waveShape = frForm->ItemIndex();
  redrawLab_();
}

void ParameterPanel::frModulationClick() {
  // Must come before ShowModulationField, which switches on the state and not on the button.
  labState.modulation = frModulation->ItemIndex();
  ShowModulationField();
  ShowFieldHints();
  redrawLab_();
}

void ParameterPanel::ShowModulationField() {
  // txt_A1 edits a different member for each modulation: the amplitude, the phase deviation or the
  // frequency deviation. The label carries the unit, so it changes with the number.
  switch (labState.modulation) {
    case 1:
      SetTranslated(lbl_A1, "text", "NumericField",
                    QT_TRANSLATE_NOOP("NumericField", "Амплитуда, В"));
      txt_A1->setText(FormatR5(labState.lfAmplitude));
      break;
    case 2:
      SetTranslated(lbl_A1, "text", "NumericField",
                    QT_TRANSLATE_NOOP("NumericField", "Амплитуда, гр"));
      txt_A1->setText(FormatR5(labState.phaseDeviation));
      break;
    case 3:
      SetTranslated(lbl_A1, "text", "NumericField",
                    QT_TRANSLATE_NOOP("NumericField", "Девиация, кГц"));
      txt_A1->setText(FormatR5(labState.freqDeviation));
      break;
    default:  // no modulation: the field keeps what it shows
      return;
  }
  // Reached for 1 to 3 only. Going from 2 to 0 leaves 2 here, so ShownSlot can still tell which
  // parameter the field shows.
  a1Modulation_ = labState.modulation;
}

void ParameterPanel::ShowStepCaption(int step) {
  // The step is captured by value, so the caption does not depend on the scroll bar, which does
  // not exist yet at the first call from BuildWork5.
  OnLanguage(lbl_Step4, "text", [this, step] { lbl_Step4->setText(tr("Шаг №%1").arg(step)); });
}

void ParameterPanel::sb_Step4Change() {
  labState.spectrumStep = sb_Step4->value();
  ShowStepCaption(labState.spectrumStep);
  redrawLab_();
}

// -------------------------------------------------------------------------------------------
// Showing the state.

std::optional<FieldSlot> ParameterPanel::ShownSlot(const FieldWidgets& widgets) const {
  if (const std::optional<FieldSlot> target = TargetOf(*widgets.field, labState)) return target;
  // A field that edits nothing now (txt_A1 with no modulation) shows what its label names.
  LabState named = labState;
  // The question is put to a copy, so the real state keeps its modulation. The answer can still be
  // empty, and callers check for that.
  named.modulation = a1Modulation_;
  return TargetOf(*widgets.field, named);
}

void ParameterPanel::ShowState() {
  {
    // setValue would emit valueChanged and run sb_Step4Change, redrawing halfway through the
    // refresh. The inner block lifts the silence at once, and the caption is then set by hand.
    const QSignalBlocker quiet(sb_Step4);
    sb_Step4->setValue(labState.spectrumStep);
  }
  ShowStepCaption(labState.spectrumStep);
  frType->SetItemIndex(labState.signalType);
  frModulation->SetItemIndex(labState.modulation);
  frForm->SetItemIndex(labState.waveShape);
  // ShowKind1, ShowKind2 and ShowKind4 read the kind lists, which are not set here, so the list
  // must already show the item that matches signalCode.
  switch (GroupDigit(labState.signalCode)) {
    case 1:
      ShowKind1();
      break;
    case 2:
      ShowKind2();
      break;
    case 3:
      ShowModulationField();
      break;
    case 4:
      ShowKind4();
      break;
    default:
      break;
  }
  // Runs after the switch, which decides which fields are visible. isVisibleTo(this) ignores
  // whether the panel itself is on screen, so the state can be shown before the panel is; fields
  // of other works keep their text.
  for (const FieldWidgets& w : fields_) {
    if (!w.edit->isVisibleTo(this)) continue;
    if (const std::optional<FieldSlot> slot = ShownSlot(w)) {
      const QString text = TextShowingState(*w.field, *slot, w.edit->text(), labState);
      // An unneeded setText would still move the cursor and drop the selection and undo history.
      if (text != w.edit->text()) w.edit->setText(text);
    }
  }
  ShowFieldHints();
}

void ParameterPanel::ShowFieldHints() {
  // Hidden fields are included, so a hint is already right when its field appears. A field with no
  // parameter gets an empty text, which clears the old hint.
  for (const FieldWidgets& w : fields_) {
    const std::optional<FieldSlot> slot = ShownSlot(w);
    w.edit->setToolTip(slot ? SlotHint(*slot) : QString());
  }
}

// -------------------------------------------------------------------------------------------
// The painted background.

void ParameterPanel::PanelResize() {
  iPanel->setGeometry(0, 0, kWidth - 1, height());
  const int h = iPanel->height();
  // The width is fixed, so after the first call only a change of height needs a new image. A
  // height of 0 gives a null image, which ends the call here and makes the next one start afresh
  // from the label's size.
  if (picture_.isNull()) picture_ = QImage(iPanel->size(), QImage::Format_RGB32);
  if (picture_.height() != h) picture_ = QImage(picture_.width(), h, QImage::Format_RGB32);
  if (picture_.isNull()) return;  // no height to paint
  const int w = picture_.width();
  // This grey remains as a 1 px frame, because the gradient below leaves out the first and last
  // row and column.
  picture_.fill(QColor(170, 170, 170));

  // Below three rows there is no gradient to spread, and the group tints would divide by zero.
  if (h > 2) {
    // The blue-white shade climbs from 192 towards 255 over the inner rows. With h = 65 the step
    // is 1: row 1 gets 192 and row 63 gets 192 + 62 = 254, so the rows themselves never pass 255.
    const float step = 63.0f / static_cast<float>(h - 2);
    for (int y = 1; y <= h - 2; ++y) {
      const int c = 192 + Trunc((y - 1) * static_cast<double>(step));
      auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(y));
      // The end is exclusive, so column w - 1 keeps the frame colour; max keeps the end from
      // falling before the start on a very narrow image.
      std::fill(row + 1, row + std::max(1, w - 1), qRgb(c, c, 255));
    }
    // Each group takes the gradient's colour at its top edge; a group standing below a short
    // panel would run past white, so the colour stops there.
    for (QGroupBox* box :
         {frSettings1, frSettings2, static_cast<QGroupBox*>(frType),
          static_cast<QGroupBox*>(frModulation), static_cast<QGroupBox*>(frForm), frSM, frFM}) {
      // On a panel 402 px high the step is 0.1575, and frFM at y = 415 would reach 192 + 65 = 257;
      // QColor accepts no more than 255.
      const int c = std::min(255, 192 + Trunc((box->y() - 1) * static_cast<double>(step)));
      SetBackground(box, QColor(c, c, 255));
    }
  }
  iPanel->setPixmap(QPixmap::fromImage(picture_));
}

// Qt delivers a resize event before a widget is first shown, so the constructor need not paint the
// gradient itself.
void ParameterPanel::resizeEvent(QResizeEvent*) { PanelResize(); }
