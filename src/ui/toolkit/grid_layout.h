#pragma once

#include <QWidget>

namespace travenix {

// Lays its visible child widgets out in cells of ItemWidth x ItemHeight, left to right and
// then downwards, in the order of its children.
class TGridLayout : public QWidget {
    Q_OBJECT
public:
    explicit TGridLayout(const QString& nome, QWidget* parent = nullptr);

    int ItemWidth() const { return FItemWidth; }
    void SetItemWidth(int largura);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int altura);
    // Child widgets in order (hidden ones included).
    QList<QWidget*> Filhos() const;
    // Moves a child to position indice among the children.
    void MoveFilho(QWidget* filho, int indice);
    void Organiza();

protected:
    bool event(QEvent* evento) override;

private:
    int FItemWidth = 64;
    int FItemHeight = 64;
};

} // namespace travenix
