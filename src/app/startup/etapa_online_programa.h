#pragma once

#include "app/startup/etapa_online.h"
#include "update/auto_atualizacao.h"

#include <QCoreApplication>

namespace travenix {

class TTelaInicial;

// The program's online start-up stage: the dictionary refresh, the tracing decision of the
// cloud service, the version check with the offer of the self-update, and the essential
// downloads. Only a missing essential file ends the program; every other failure is traced and
// the start goes on with what is installed.
class TEtapaOnlinePrograma : public TEtapaOnline {
public:
    // caminhoPrograma: the program file the self-update replaces.
    explicit TEtapaOnlinePrograma(TTelaInicial& tela,
                                  QString caminhoPrograma = QCoreApplication::applicationFilePath())
        : FTela(tela), FCaminhoPrograma(std::move(caminhoPrograma)) {}

    // A download or archive that fails leaves the installed dictionaries.
    void AtualizaDicionarios() override;
    // Asks the cloud service; no answer leaves tracing off.
    bool DecideDebug(const QString& numeroSerie) override;
    // Moves an interrupted run's package lists, then offers a newer published version. A
    // program installed by the system's package manager is only told of it.
    void VerificaVersao(TNotifyEvent continua, TNotifyEvent encerra) override;
    // Fetches the manifests. A file without an installed copy ends the program after its
    // message; installed copies in use instead of a failed download are named once.
    void DownloadsEssenciais(TNotifyEvent continua, TNotifyEvent encerra) override;

private:
    // The package manager owns the files under /usr: the program must not replace itself.
    bool GerenciadoPorPacote() const;
    void OfereceVersao(const TClassJsonApp& manifesto, TNotifyEvent continua, TNotifyEvent encerra);

    TTelaInicial& FTela;
    QString FCaminhoPrograma;
};

} // namespace travenix
