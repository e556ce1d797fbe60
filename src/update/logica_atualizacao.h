#pragma once

#include "common/eventos.h"
#include "update/painel_atualizacao.h"

#include <QString>
#include <functional>
#include <memory>

namespace travenix {

class TClassAtualizacao;
class TClassHttpLib;
class TDmTravenix;

// What the update check needs from the screen that runs it besides the panel: the status
// box and the yes/no question (texts are dictionary keys).
class TVistaVerificacao {
public:
    virtual ~TVistaVerificacao() = default;
    virtual void Status(const QString& chave) = 0;
    virtual void EscondeStatus() = 0;
    virtual void Mensagem(const QString& titulo, const QString& texto, const QString& detalhe) = 0;
    virtual void Confirma(const QString& titulo, const QString& texto, std::function<void()> aoSim,
                          std::function<void()> aoNao) = 0;
    // An update run has ended (whatever it achieved): the screen shows the new catalogue.
    virtual void AtualizacaoConcluida() {}
};

// The update screen's logic: it owns the program's update manager (replaced by IniciaTela),
// feeds the manager's four events to the panel (titles translated and formatted), and runs
// the check sequences and the update run with the panel shown. No widgets.
class TLogicaAtualizacao {
public:
    TLogicaAtualizacao(TPainelAtualizacao& painel, TDmTravenix& dm);
    ~TLogicaAtualizacao();

    // Clears the panel and replaces the manager by a new one on the given downloader (none:
    // offline, only the installed package lists are loaded).
    void IniciaTela(TClassHttpLib* http);
    // IniciaTela only when there is no manager yet or it was made on another downloader (the
    // start-up may create the downloader after the manager).
    void UsaDownloader(TClassHttpLib* http);
    TClassAtualizacao* Atualizacao() const { return FAtualizacao.get(); }
    // The downloader the manager was created on (none offline or before IniciaTela).
    TClassHttpLib* Http() const { return FHttp; }

    void LimpaDados();
    bool TemArquivoNovo();
    bool TemAtualizacao();
    // The update run: tables, packages, list rotation, "OK_UPDATE" false. Messages go to vista.
    void Atualiza(TVistaVerificacao& vista);
    // The update check the selection screen runs from its timer and from "Conferir Arquivos".
    void VerificaAtualizacao(TVistaVerificacao& vista);
    // True while a check or a run is going on: a second one is refused.
    bool Ocupado() const { return FOcupado; }

    // Where the check refreshes the cloud login before it looks for updates (none until the
    // cloud service is in the program).
    void SetEvent_AtualizaLoginNuvem(TNotifyEvent handler) {
        FEvent_AtualizaLoginNuvem = std::move(handler);
    }

private:
    void LigaEventos();
    // Raises Falha before IniciaTela has created the manager.
    TClassAtualizacao& Gerenciador() const;
    // The check itself; true when the user is to be asked whether to update.
    bool ExecutaVerificacao(TVistaVerificacao& vista);
    void ExecutaAtualizacao(TVistaVerificacao& vista);
    void RotacionaListasPacotes();
    // Refuses a second check or run while one is going on (traced under nome).
    bool Reserva(const QString& nome);

    TPainelAtualizacao& FPainel;
    TDmTravenix& FDm;
    TClassHttpLib* FHttp = nullptr;
    std::unique_ptr<TClassAtualizacao> FAtualizacao;
    TNotifyEvent FEvent_AtualizaLoginNuvem;
    bool FOcupado = false;
};

} // namespace travenix
