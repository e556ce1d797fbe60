#pragma once

#include <QLineEdit>
#include <functional>

namespace travenix {

// The popup's one-line edit: keeps the letter case of its kind and, while the user types,
// drops a last character its kind does not allow (pasted text is left to the OK check).
class TEditEntrada : public QLineEdit {
public:
    enum class Caixa { Normal, Maiuscula, Minuscula };

    explicit TEditEntrada(QWidget* parent = nullptr);

    void SetCaixa(Caixa caixa) { FCaixa = caixa; }
    Caixa CaixaAtual() const { return FCaixa; }
    // Empty: every character is allowed.
    void SetPermitido(std::function<bool(QChar)> permitido) { FPermitido = std::move(permitido); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void AplicaCaixa();

    Caixa FCaixa = Caixa::Normal;
    std::function<bool(QChar)> FPermitido;
};

} // namespace travenix
