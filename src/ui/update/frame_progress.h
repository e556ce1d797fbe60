#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

namespace travenix {

// A progress bar: a grey track (rectBack) with a bar (rectProgress) from its left edge whose
// width is the value's share of FMin..FMax. Green while the value is within the range, red
// (and full) above it.
class TFrameProgress : public QWidget {
    Q_OBJECT
public:
    explicit TFrameProgress(const QString& nome, QWidget* parent = nullptr);

    float Min() const { return FMin; }
    float Max() const { return FMax; }
    float Value() const { return FValue; }
    void SetMin(float valor);
    void SetMax(float valor);
    void SetValue(float valor);

    // The filled share of the track, 0 to 100.
    float Porcentagem() const;
    // The bar's three gradient colours (ARGB).
    const std::array<std::uint32_t, 3>& Gradiente() const { return FGradiente; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Desenha();

    float FMin = 0;
    float FMax = 100;
    float FValue = 0;
    std::array<std::uint32_t, 3> FGradiente{};

    QWidget* rectBack;
    QWidget* rectProgress;
};

} // namespace travenix
