#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace travenix {

// What the launch logic needs from its screen: the status box and the two dialogs. Texts are
// dictionary keys or shown as given; the dialogs do not block, they call back.
class TVistaLancamento {
public:
    virtual ~TVistaLancamento() = default;

    virtual void Status(const QString& chave) = 0;
    virtual void EscondeStatus() = 0;
    // The argument fills the text's "%s" (empty when the text has none).
    virtual void Mensagem(const QString& titulo, const QString& chave, const QString& argumento,
                          std::function<void()> aoConfirmar) = 0;
    virtual void Pergunta(const QString& titulo, const QString& chave, std::function<void()> aoSim,
                          std::function<void()> aoNao) = 0;
    // The adapter-choice tab; a click on one of its pictures answers with that adapter's id.
    virtual void EscolheAdaptador() {}
    // Back to the chosen-system tab.
    virtual void MostraSistemaEscolhido() {}
    // The search box of the selection lists.
    virtual void EscondeBusca() {}
    // The device tab: its caption (a dictionary key) and one entry per device found; a click
    // on an entry answers with the entry's index.
    virtual void MostraDispositivos(const QString& /*chaveTitulo*/, const QStringList& /*itens*/) {}
    // Empties the device tab while a new search runs.
    virtual void LimpaDispositivos() {}
};

} // namespace travenix
