#pragma once

#include <QDialog>
#include <array>

#include "ui/editor/AppMessage.h"

class QPushButton;

namespace gq {

// "Add Symbol": an 8 x 8 grid of the game font's special characters 128..191. Each click types
// its character into the name editor; the picker stays open until closed.
class TfmSymbol : public QDialog, public IFormKeys {
  Q_OBJECT

 public:
  explicit TfmSymbol(QWidget* parent = nullptr);

  QPushButton* Button(int n) const { return FButtons[static_cast<std::size_t>(n - 1)]; }
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void PrepareButtons();

 signals:
  // A symbol button was pressed: its byte is to be typed into the name editor (the editor's
  // character path).
  void SymbolChosen(unsigned char code);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Button1Click(QPushButton* sender);
  int FocusedNumber() const;
  void FocusButton(int n);

  std::array<QPushButton*, 64> FButtons{};
  // Where the picker opens next: centred at first, then where it was closed.
  int FSavedLeft = 0;
  int FSavedTop = 0;
};

}  // namespace gq
