#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace travenix {

// Turns the logical sizes of a screen (designed for 360 x 640) into pixels: every height,
// margin and font of a screen goes through one of these so the whole screen scales.
class TEscala {
public:
    explicit TEscala(float fator) : FFator(fator > 0 ? fator : 1.0f) {}

    float Fator() const { return FFator; }
    int operator()(double logico) const;
    // Colour and scaled font of a text widget, set in its own style sheet so that a screen's
    // style sheet cannot resize it (widget rules beat inherited ones).
    void AplicaEstiloTexto(QWidget* widget, std::uint32_t cor, double tamanhoLogico,
                           bool negrito = false) const;
    // The same for the data-entry edit, with its white box.
    void AplicaEstiloEdit(QWidget* edit, double tamanhoLogico) const;
    // A side margin (logical) for a panel in an area of the given pixel width, reduced when
    // the panel would get narrower than larguraMinima (logical).
    int MargemLateral(double margem, int largura, double larguraMinima) const;

private:
    float FFator;
};

} // namespace travenix
