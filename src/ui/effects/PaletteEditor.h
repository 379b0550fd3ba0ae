#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <vector>

class QGridLayout;
class QPushButton;

namespace gq {

// One colour swatch: a clickable square in a game colour; checked shows it as the chosen one.
class TSwatch : public QAbstractButton {
  Q_OBJECT

 public:
  TSwatch(int code, QWidget* parent = nullptr);
  int Code() const { return FCode; }
  void SetCode(int code);
  QSize sizeHint() const override { return {22, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int FCode;
};

// The palette of an effect as swatches in order, in rows that wrap so the box keeps its width. A
// click on a swatch chooses it; the ten game colours below add a colour after the chosen swatch;
// Remove and the arrows act on the chosen one. From the keyboard the chosen swatch is the row's one
// stop: the arrow keys choose, a digit adds that colour, Delete removes.
class TPaletteEditor : public QWidget {
  Q_OBJECT

 public:
  explicit TPaletteEditor(QWidget* parent = nullptr);

  const std::vector<int>& Palette() const { return FPalette; }
  void SetPalette(std::vector<int> palette);
  int Chosen() const { return FChosen; }
  void Choose(int index);

  void AddColor(int code);
  void RemoveChosen();
  // Moves the chosen swatch by `delta` places, staying within the palette.
  void MoveChosen(int delta);

  // The swatches of the palette, in order, and the buttons that add each game colour.
  std::vector<TSwatch*> Swatches() const;
  TSwatch* AddButton(int code) const { return FAddButtons[static_cast<std::size_t>(code)]; }

 signals:
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();

  std::vector<int> FPalette;
  int FChosen = -1;
  // One swatch for every place a palette may have, made once: the row never holds a swatch that
  // is not in the palette, and the tab order stays where the row is.
  std::vector<TSwatch*> FPool;
  std::vector<TSwatch*> FAddButtons;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnLeft = nullptr;
  QPushButton* btnRight = nullptr;
};

}  // namespace gq
