#pragma once

#include <QString>
#include <functional>

namespace travenix {

// What the Norvia sequences need from the screen that runs them: the status box and the two
// dialogs. Titles and texts are dictionary keys; the dialogs do not block, they call back.
class TVistaNorvia {
public:
    virtual ~TVistaNorvia() = default;

    virtual void Status(const QString& chave) = 0;
    virtual void EscondeStatus() = 0;
    // The detail (an error text, or empty) is shown under the text.
    virtual void Mensagem(const QString& titulo, const QString& chave,
                          const QString& detalhe = {}) = 0;
    // The argument fills the text's "%d" or "%s" (empty when the text has none).
    virtual void Pergunta(const QString& titulo, const QString& chave, const QString& argumento,
                          std::function<void()> aoSim, std::function<void()> aoNao) = 0;
};

// The status box for one step, closed again however the step ends.
class TStatusNorvia {
public:
    TStatusNorvia(TVistaNorvia& vista, const QString& chave) : FVista(vista) {
        FVista.Status(chave);
    }
    ~TStatusNorvia() { FVista.EscondeStatus(); }
    TStatusNorvia(const TStatusNorvia&) = delete;
    TStatusNorvia& operator=(const TStatusNorvia&) = delete;

private:
    TVistaNorvia& FVista;
};

} // namespace travenix
