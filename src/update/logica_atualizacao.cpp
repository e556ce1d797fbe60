/*
 * Drives the update manager from the update screen. IniciaTela creates the manager and routes its
 * title and percent events to the panel. VerificaAtualizacao either resumes straight into a run
 * when OK_UPDATE is set, or compares the package list CRC and the per-file table CRCs and may then
 * ask the user. Atualiza applies tables, then packages, rotates the package lists and clears
 * OK_UPDATE. FOcupado, released by scope guards, refuses overlapping checks and runs. Step errors
 * are traced and saved under FalhaAtualizacao instead of propagating.
 */
#include "update/logica_atualizacao.h"

#include "common/falha.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"
#include "update/atualizacao.h"
#include "update/crc_arquivo.h"
#include "update/texto_titulo.h"

#include <QFile>
#include <QScopeGuard>

namespace travenix {

namespace {

// The "ATUALIZACAO" settings category holds CRC_FLX, the CRC of the new package list last seen
// complete, and OK_UPDATE, which when true sends the next check straight into a run.
const QString CategoriaAtualizacao = QStringLiteral("ATUALIZACAO");
const QString ChaveCrcFlx = QStringLiteral("CRC_FLX");
const QString ChaveOkUpdate = QStringLiteral("OK_UPDATE");
const QString TagFalha = QStringLiteral("FalhaAtualizacao");
const QString StatusAguarde = QStringLiteral("Aguarde");

QString TextoErro(const std::exception& e) {
    // The exception text is taken as UTF-8.
    return QString::fromUtf8(e.what());
}

// Traces an error of a step and saves the trace under the update's tag.
void RegistraFalha(const QString& passo, const std::exception& e) {
    DebugText(passo + TextoErro(e));
    DebugSave(TagFalha);
}

} // namespace

TLogicaAtualizacao::TLogicaAtualizacao(TPainelAtualizacao& painel, TDmTravenix& dm)
    : FPainel(painel), FDm(dm) {}

TLogicaAtualizacao::~TLogicaAtualizacao() = default;

void TLogicaAtualizacao::IniciaTela(TClassHttpLib* http) {
    LimpaDados();
    // The old manager goes first: it must not outlive the new one's hold on the downloader.
    FAtualizacao.reset();
    FHttp = http;
    // A new manager starts without handlers, so LigaEventos must follow each creation.
    FAtualizacao = std::make_unique<TClassAtualizacao>(http, FDm);
    LigaEventos();
}

void TLogicaAtualizacao::UsaDownloader(TClassHttpLib* http) {
    // The downloaders are compared by pointer identity only.
    if (!FAtualizacao || FHttp != http)
        IniciaTela(http);
}

void TLogicaAtualizacao::LigaEventos() {
    // Each handler captures this. The manager, owned through FAtualizacao, is destroyed with this
    // object, so the handlers never outlive it.
    FAtualizacao->SetEvent_TituloAtualizacao(
        [this](const QString& chave, const QVariantList& argumentos, int ultimo) {
            FPainel.TituloAtualizacao(TextoTitulo(chave, argumentos, ultimo));
        });
    FAtualizacao->SetEvent_TituloDownload(
        [this](const QString& chave, const QVariantList& argumentos, int ultimo) {
            FPainel.TituloArquivo(TextoTitulo(chave, argumentos, ultimo));
        });
    FAtualizacao->SetEvent_PorcAtualizacao(
        [this](int porcentagem) { FPainel.PorcentagemAtualizacao(porcentagem); });
    FAtualizacao->SetEvent_PorcDownload(
        [this](int porcentagem) { FPainel.PorcentagemArquivo(porcentagem); });
}

TClassAtualizacao& TLogicaAtualizacao::Gerenciador() const {
    if (!FAtualizacao)
        throw Falha(QStringLiteral("Gerenciador de atualização não iniciado"));
    return *FAtualizacao;
}

void TLogicaAtualizacao::LimpaDados() {
    FPainel.LimpaDados();
}

// Returns true when there is no stored CRC, when no installed table list exists, when the new
// package list's CRC differs from the stored one, or when any file in the new table list is
// missing from the installed table or has another CRC. Tables found only in the installed list are
// ignored. A missing new table list makes LoadFromFile raise Falha.
bool TLogicaAtualizacao::TemArquivoNovo() {
    TClassAtualizacao& atualizacao = Gerenciador();
    DebugText(QStringLiteral("Carregando ListaNew"));
    atualizacao.CarregarListasNew();
    DebugText(QStringLiteral("lendo configuração local"));
    const QString crcLocal = ReadString(CategoriaAtualizacao, ChaveCrcFlx);
    DebugText(QStringLiteral("vCrcConfLocal: ") + crcLocal);
    const QString listaInstalada = atualizacao.PastaDados() + ArquivoListaFileCrcAtual;
    if (crcLocal.isEmpty() || !QFile::exists(listaInstalada)) {
        DebugText(QStringLiteral("TemArquivoNovo - Result: true"));
        return true;
    }
    DebugText(QStringLiteral("obtendo crc do arquivo: ") + ArquivoZinfoCrcNew);
    if (CrcArquivo(atualizacao.PastaZips() + ArquivoZinfoCrcNew) != crcLocal)
        return true;
    DebugText(QStringLiteral("carregando listas: ") + ArquivoZinfoCrcNew);
    const auto instalada = TListaArquivosPorTabela::LoadFromFile(listaInstalada);
    const auto nova =
        TListaArquivosPorTabela::LoadFromFile(atualizacao.PastaDados() + ArquivoListaFileCrc);
    // When the installed list lacks the table, tabelaInstalada is null and the table's first file
    // already returns true. A table with no files adds nothing.
    for (const TClassArquivosPorTabela& tabela : nova->FItens) {
        DebugText(QStringLiteral("verificando tabela: ") + tabela.FNomeTabela);
        const TClassArquivosPorTabela* tabelaInstalada = instalada->Tabela(tabela.FNomeTabela);
        for (const TClassFileCRC& arquivo : tabela.FListaFiles) {
            const QString zip = arquivo.GetFileNameZip();
            DebugText(QStringLiteral("verificando arquivo: ") + zip);
            const TClassFileCRC* arquivoInstalado =
                tabelaInstalada ? tabelaInstalada->Arquivo(zip) : nullptr;
            if (!arquivoInstalado || arquivoInstalado->FFileCRC != arquivo.FFileCRC)
                return true;
        }
    }
    return false;
}

// Returns true when the user is to be asked. The guard removes the panel even when a step raises.
// Example: with all zips downloaded and tables already current, the result is false. With zips
// downloaded but tables outdated it is true, and with zips not all downloaded it stays true.
bool TLogicaAtualizacao::TemAtualizacao() {
    TClassAtualizacao& atualizacao = Gerenciador();
    FPainel.Coloca();
    const auto retira = qScopeGuard([this] { FPainel.Remove(); });
    DebugText(QStringLiteral("frameAtualizacao1.LimpaDados"));
    LimpaDados();
    DebugText(QStringLiteral("FAtualizacao.CarregarListasNew"));
    atualizacao.CarregarListasNew();
    DebugText(QStringLiteral("FAtualizacao.TabelasAtualizadas"));
    const bool atualizadas = atualizacao.TabelasAtualizadas();
    DebugText(QStringLiteral("frameAtualizacao1.LimpaDados 2"));
    LimpaDados();
    DebugText(QStringLiteral("FAtualizacao.ZipsBaixados"));
    bool resultado = true;
    // Only a complete package set is remembered, so an incomplete one is checked again.
    if (atualizacao.ZipsBaixados()) {
        AddString(CategoriaAtualizacao, ChaveCrcFlx,
                  CrcArquivo(atualizacao.PastaZips() + ArquivoZinfoCrcNew));
        resultado = !atualizadas;
    }
    DebugText(QStringLiteral("frameAtualizacao1.LimpaDados 3"));
    LimpaDados();
    return resultado;
}

// The flag is set here and cleared by each caller's scope guard, so every early return or
// exception after a successful reservation still releases it.
bool TLogicaAtualizacao::Reserva(const QString& nome) {
    if (FOcupado) {
        DebugText(nome + QStringLiteral(" recusado: atualização em andamento"));
        return false;
    }
    FOcupado = true;
    return true;
}

void TLogicaAtualizacao::Atualiza(TVistaVerificacao& vista) {
    if (!Reserva(QStringLiteral("Atualiza")))
        return;
    const auto libera = qScopeGuard([this] { FOcupado = false; });
    ExecutaAtualizacao(vista);
}

// Packages are downloaded only after the tables succeed. A false result shows a message with the
// failed files, while an exception from AtualizaTabelas is only traced and leaves tabelas false.
// Because inner errors are caught, rotation and clearing OK_UPDATE run even after a failed step.
// AtualizacaoConcluida is called on every path.
void TLogicaAtualizacao::ExecutaAtualizacao(TVistaVerificacao& vista) {
    bool painelColocado = false;
    try {
        TClassAtualizacao& atualizacao = Gerenciador();
        FPainel.Coloca();
        painelColocado = true;
        LimpaDados();
        bool tabelas = false;
        try {
            QString erros;
            tabelas = atualizacao.AtualizaTabelas(erros);
            if (!tabelas)
                vista.Mensagem(QStringLiteral("Falha"), QStringLiteral("FalhaAtualizarDTB"), erros);
        } catch (const std::exception& e) {
            RegistraFalha(QStringLiteral("Erro FAtualizacao.AtualizaTabelas: "), e);
        }
        if (tabelas) {
            try {
                if (!atualizacao.BaixarZips())
                    vista.Mensagem(QStringLiteral("Falha"), QStringLiteral("FalhaAtualizarFlx"),
                                   QString());
            } catch (const std::exception& e) {
                RegistraFalha(QStringLiteral("Erro FAtualizacao.BaixarZips: "), e);
            }
        }
        FPainel.Remove();
        // The flag keeps the final check from calling Remove a second time; a rotation failure
        // after this point finds the panel already gone.
        painelColocado = false;
        RotacionaListasPacotes();
        // Not reached when rotation raises, so OK_UPDATE keeps its value in that case.
        AddBoolean(CategoriaAtualizacao, ChaveOkUpdate, false);
    } catch (const std::exception& e) {
        RegistraFalha(QStringLiteral("Erro TfrmAtualizacao.Atualiza: "), e);
    }
    // Whatever failed, the panel must not stay over the calling screen.
    if (painelColocado)
        FPainel.Remove();
    vista.AtualizacaoConcluida();
}

void TLogicaAtualizacao::RotacionaListasPacotes() {
    const QString pasta = Gerenciador().PastaZips();
    // Deletes the installed list, then renames the new one over it. When the new file is absent,
    // the installed one is still deleted. A failure on the first pair leaves the firmware lists
    // untouched.
    const auto rotaciona = [&pasta](const QString& instalada, const QString& nova) {
        if (QFile::exists(pasta + instalada) && !QFile::remove(pasta + instalada))
            throw Falha(QStringLiteral("Não foi possível apagar ") + pasta + instalada);
        if (QFile::exists(pasta + nova) && !QFile::rename(pasta + nova, pasta + instalada))
            throw Falha(QStringLiteral("Não foi possível renomear ") + pasta + nova);
    };
    rotaciona(ArquivoZinfoCrc, ArquivoZinfoCrcNew);
    rotaciona(ArquivoZfirmwareCrc, ArquivoZfirmwareCrcNew);
}

void TLogicaAtualizacao::VerificaAtualizacao(TVistaVerificacao& vista) {
    if (!Reserva(QStringLiteral("VerificaAtualizacao")))
        return;
    bool pergunta = false;
    {
        const auto libera = qScopeGuard([this] { FOcupado = false; });
        pergunta = ExecutaVerificacao(vista);
    }
    // Asked after the check has let go, so that the answer may start the run.
    if (!pergunta)
        return;
    // vista is captured by reference, so it must still exist whenever Confirma invokes either
    // callback. "Yes" goes through Atualiza, which reserves FOcupado again.
    vista.Confirma(
        QStringLiteral("Informacao"), QStringLiteral("ExisteAtualizacao"),
        [this, &vista] { Atualiza(vista); },
        [this, &vista] {
            vista.Status(StatusAguarde);
            try {
                Gerenciador().CarregaListasAtuais();
            } catch (const std::exception& e) {
                RegistraFalha(QStringLiteral("Falha FAtualizacao.CarregaListasAtuais: "), e);
            }
            vista.EscondeStatus();
        });
}

bool TLogicaAtualizacao::ExecutaVerificacao(TVistaVerificacao& vista) {
    // The cloud login hook runs before anything else, even when there is no downloader. The guard
    // closes the status box on every exit.
    if (FEvent_AtualizaLoginNuvem)
        FEvent_AtualizaLoginNuvem();
    vista.Status(StatusAguarde);
    const auto fechaStatus = qScopeGuard([&vista] { vista.EscondeStatus(); });
    if (!FHttp || !FAtualizacao)
        return false;
    // A missing setting reads as false.
    if (ReadBoolean(CategoriaAtualizacao, ChaveOkUpdate, false)) {
        vista.Status(StatusAguarde);
        try {
            FAtualizacao->TemAtualizacao();
        } catch (const std::exception& e) {
            // Without the marks of the check the run would apply nothing sensible.
            RegistraFalha(QStringLiteral("Falha frmAtualizacao.TemAtualizacao: "), e);
            return false;
        }
        LimpaDados();
        vista.EscondeStatus();
        // ExecutaAtualizacao is called directly because FOcupado is already held, and Atualiza
        // would refuse the run. Returning false means the user is not asked afterwards.
        ExecutaAtualizacao(vista);
        return false;
    }
    vista.EscondeStatus();
    try {
        if (!TemArquivoNovo())
            return false;
    } catch (const std::exception& e) {
        RegistraFalha(QStringLiteral("Falha frmAtualizacao.TemArquivoNovo: "), e);
        return false;
    }
    try {
        return TemAtualizacao();
    } catch (const std::exception& e) {
        RegistraFalha(QStringLiteral("Falha frmAtualizacao.TemAtualizacao: "), e);
        return false;
    }
}

} // namespace travenix
