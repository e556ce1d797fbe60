/*
 * Decides what an update must apply. The table check compares the new per-table file list with the
 * installed one and with the catalogue's row counts, and marks each file to refresh or as
 * inserted. The package check confirms that each listed package is unpacked with the listed CRC,
 * re-extracts it or marks it for download, and prunes files that are not in use. TemAtualizacao
 * loads the new package lists and runs both checks. The constructor loads the table lists, and
 * progress goes out through FProgresso's events.
 */
#include "update/atualizacao.h"

#include "common/falha.h"
#include "database/db_to_json.h"
#include "database/dm_travenix.h"
#include "trace/debug.h"
#include "update/crc_arquivo.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace travenix {

namespace {

const QString ChaveConferindo = QStringLiteral("ConferindoArquivos");

void MoveSeFaltar(const QString& pastaZips, const QString& instalada, const QString& nova) {
    // This acts only when the installed name is missing. An existing installed list is never
    // replaced here, and a failed rename is ignored.
    if (!QFile::exists(pastaZips + instalada) && QFile::exists(pastaZips + nova))
        QFile::rename(pastaZips + nova, pastaZips + instalada);
}

bool ArquivoVazioOuAusente(const QString& caminho) {
    const QFileInfo info(caminho);
    return !info.exists() || info.size() == 0;
}

} // namespace

bool TClassAtualizacao::TabelaVazia(const QString& tabela) {
    const auto contagem = FDm.Search(QStringLiteral("SELECT COUNT(*) AS QTD FROM ") + tabela);
    // A query that returns no row also counts as an empty table.
    return contagem->IsEmpty() || contagem->FieldByName(QStringLiteral("QTD")).AsInteger() == 0;
}

void MoveListasInstaladasFaltantes(const QString& pastaZips) {
    MoveSeFaltar(pastaZips, ArquivoZinfoCrc, ArquivoZinfoCrcNew);
    MoveSeFaltar(pastaZips, ArquivoZfirmwareCrc, ArquivoZfirmwareCrcNew);
}

TClassAtualizacao::TClassAtualizacao(TClassHttpLib* PHttp, TDmTravenix& dm,
                                     const TContextoPrograma& ctx)
    : FPHttp(PHttp), FDm(dm), FContexto(ctx), FPathUnzip(ctx.PastaDados + QStringLiteral("unzip/")),
      FLista_Zips(std::make_unique<TLista_ZipInfo>()),
      FLista_Firmware(std::make_unique<TLista_ZipInfo>()) {
    // The unzip folder exists before any table file is extracted into it.
    QDir().mkpath(FPathUnzip);
    CarregaListasTabelas();
}

TClassAtualizacao::~TClassAtualizacao() = default;

void TClassAtualizacao::CarregaListasTabelas() {
    const QString nova = PastaDados() + ArquivoListaFileCrc;
    const QString instalada = PastaDados() + ArquivoListaFileCrcAtual;
    // Without the description file or the new list, both lists stay null, so TabelasAtualizadas
    // gives false.
    if (!QFile::exists(PastaDados() + ArquivoConfJson) || !QFile::exists(nova))
        return;
    try {
        FLista = TListaArquivosPorTabela::LoadFromFile(nova);
        // When no installed copy exists, the installed list is loaded from the new list's file.
        FLista_Atual =
            TListaArquivosPorTabela::LoadFromFile(QFile::exists(instalada) ? instalada : nova);
    } catch (const Falha& erro) {
        // Without both lists the table check reports that the tables need an update.
        DebugText(QStringLiteral("Falha ao ler lista de tabelas: ") + erro.Texto());
        FLista.reset();
        FLista_Atual.reset();
    }
}

QString TClassAtualizacao::PastaDados() const {
    return FContexto.PastaDados;
}

QString TClassAtualizacao::PastaZips() const {
    return FContexto.PastaZips;
}

void TClassAtualizacao::SetEvent_TituloAtualizacao(TEventoTitulo handler) {
    FProgresso.FEvent_TituloAtualizacao = std::move(handler);
}

void TClassAtualizacao::SetEvent_TituloDownload(TEventoTitulo handler) {
    FProgresso.FEvent_TituloDownload = std::move(handler);
}

void TClassAtualizacao::SetEvent_PorcAtualizacao(TEventoPorcentagem handler) {
    FProgresso.FEvent_PorcAtualizacao = std::move(handler);
}

void TClassAtualizacao::SetEvent_PorcDownload(TEventoPorcentagem handler) {
    FProgresso.FEvent_PorcDownload = std::move(handler);
}

void TClassAtualizacao::CarregarListasNew() {
    DebugText(QStringLiteral("CarregarListasNew"));
    // Each list is first replaced by an empty one, so a missing file leaves an empty list rather
    // than the one held before.
    FLista_Zips = std::make_unique<TLista_ZipInfo>();
    if (QFile::exists(PastaZips() + ArquivoZinfoCrcNew))
        FLista_Zips = TLista_ZipInfo::LoadFromFile(PastaZips() + ArquivoZinfoCrcNew);
    else
        DebugText(QStringLiteral("Arquivo não encontrado: ") + PastaZips() + ArquivoZinfoCrcNew);
    FLista_Firmware = std::make_unique<TLista_ZipInfo>();
    if (QFile::exists(PastaZips() + ArquivoZfirmwareCrcNew))
        FLista_Firmware = TLista_ZipInfo::LoadFromFile(PastaZips() + ArquivoZfirmwareCrcNew);
}

void TClassAtualizacao::CarregaListasAtuais() {
    // Unlike CarregarListasNew, a missing installed file keeps whatever list is already held.
    if (QFile::exists(PastaZips() + ArquivoZinfoCrc))
        FLista_Zips = TLista_ZipInfo::LoadFromFile(PastaZips() + ArquivoZinfoCrc);
    if (QFile::exists(PastaZips() + ArquivoZfirmwareCrc))
        FLista_Firmware = TLista_ZipInfo::LoadFromFile(PastaZips() + ArquivoZfirmwareCrc);
}

bool TClassAtualizacao::TabelasAtualizadas() {
    std::optional<TClassDbToJson> descricao;
    if (QFile::exists(PastaDados() + ArquivoConfJson)) {
        try {
            descricao = TClassDbToJson::CarregaDoArquivo(PastaDados() + ArquivoConfJson);
        } catch (const std::exception& erro) {
            DebugText(QStringLiteral("Exception ReadJsonToDb: ") + QString::fromUtf8(erro.what()));
        }
    }
    // descricao serves only to prove that the description file parses. Any of the three being
    // missing means the tables need an update.
    if (!FLista || !FLista_Atual || !descricao)
        return false;
    try {
        return ConferirArquivos(*FLista, *FLista_Atual);
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("Exception ConferirArquivos: ") + QString::fromUtf8(erro.what()));
        return false;
    }
}

bool TClassAtualizacao::ConferirArquivos(TListaArquivosPorTabela& N, TListaArquivosPorTabela& A) {
    // Every file of N ends up marked either to refresh or as inserted. The marks stay on N, and
    // AtualizaTabelas later reads them through FLista. The order of the tests is: empty table, not
    // inserted in A, zip missing locally, CRC different from A's.
    const int qtdTabelas = static_cast<int>(N.FItens.size());
    for (int i = 0; i < qtdTabelas; ++i) {
        TClassArquivosPorTabela& tabela = N.FItens[static_cast<size_t>(i)];
        DebugText(QStringLiteral("Verificando tabela: ") + tabela.FNomeTabela);
        FProgresso.TituloAtualizacao(ChaveConferindo, {i + 1, qtdTabelas});
        FProgresso.PorcAtualizacao(i + 1, qtdTabelas);
        const int qtdArquivos = static_cast<int>(tabela.FListaFiles.size());
        // The count is the same for every file of the table: asked once.
        const bool vazia = qtdArquivos > 0 && TabelaVazia(tabela.FNomeTabela);
        for (int j = 0; j < qtdArquivos; ++j) {
            TClassFileCRC& arquivo = tabela.FListaFiles[static_cast<size_t>(j)];
            const QString zip = arquivo.GetFileNameZip();
            DebugText(QStringLiteral("Verificando arquivo: ") + zip);
            FProgresso.TituloDownload(ChaveConferindo, {j + 1, qtdArquivos});
            FProgresso.PorcDownload(j + 1, qtdArquivos);
            if (vazia) {
                DebugText(QStringLiteral("Tabela vazia: ") + zip);
                arquivo.SetAtualizar(true);
            } else if (!A.GetFileInserido(tabela.FNomeTabela, zip)) {
                DebugText(QStringLiteral("Arquivo não inserido: ") + zip);
                arquivo.SetAtualizar(true);
            } else {
                DebugText(QStringLiteral("Arquivo inserido: ") + zip);
                if (!QFile::exists(PastaDados() + zip)) {
                    DebugText(QStringLiteral("Zip não existe: ") + zip);
                    arquivo.SetAtualizar(true);
                } else {
                    DebugText(QStringLiteral("Zip existe: ") + zip);
                    // The CRC compared here is the one recorded in the installed list, not one
                    // computed from the zip.
                    if (arquivo.FFileCRC != A.GetFileCRC(tabela.FNomeTabela, zip)) {
                        DebugText(QStringLiteral("Crc invalido: ") + arquivo.GetFileNameSql());
                        arquivo.SetAtualizar(true);
                    } else {
                        DebugText(QStringLiteral("Crc confere: ") + zip);
                        arquivo.SetInserido(true);
                    }
                }
            }
        }
    }
    // The result is true only when no file of N was marked to refresh.
    return !N.GetTemAtualizacao();
}

bool TClassAtualizacao::PacotesSemLista() const {
    // A list file that exists but did not load leaves FLista_Zips null. That case is not counted
    // as missing, so ZipsBaixados raises on it.
    return !QFile::exists(PastaZips() + ArquivoZinfoCrcNew) ||
           (FLista_Zips && FLista_Zips->FItens.empty());
}

bool TClassAtualizacao::ZipsBaixados() {
    // Without a new list there is nothing to compare with, and cleaning against an empty
    // list would wipe the whole package cache.
    if (PacotesSemLista()) {
        DebugText(QStringLiteral("Lista de pacotes ausente ou vazia: conferência ignorada"));
        return true;
    }
    if (!FLista_Zips)
        throw Falha(QStringLiteral("Lista de pacotes inválida: ") + PastaZips() +
                    ArquivoZinfoCrcNew);
    DebugText(QStringLiteral("ApagaArquivosNaoUsados"));
    ApagaArquivosNaoUsados();
    const int qtd = FLista_Zips->Count();
    DebugText(QStringLiteral("FLista_Zips.Count: ") + QString::number(qtd));
    // k counts from 1, so the title moves every 100 entries. For example, 250 entries move it at
    // 100 and at 200.
    for (int k = 1; k <= qtd; ++k) {
        TClass_ZipInfo& info = FLista_Zips->FItens[static_cast<size_t>(k - 1)];
        if (k % 100 == 0) {
            FProgresso.TituloAtualizacao(ChaveConferindo, {k, qtd});
            FProgresso.PorcAtualizacao(k, qtd);
        }
        const QString desempacotado = PastaZips() + info.Farquivo;
        const QFileInfo arquivo(desempacotado);
        // If the unpacked file is missing, the zip decides. An empty file or an unreadable CRC
        // marks a download. A wrong CRC deletes the file and re-extracts it. A matching CRC leaves
        // Fbaixar as it was loaded.
        if (!arquivo.exists()) {
            info.Fbaixar = ConfereZip(info);
        } else if (arquivo.size() == 0) {
            info.Fbaixar = true;
        } else {
            const QString crc = CrcArquivo(desempacotado);
            if (crc.isEmpty()) {
                info.Fbaixar = true;
            } else if (crc != info.Fcrc) {
                QFile::remove(desempacotado);
                info.Fbaixar = ConfereZip(info);
            }
        }
    }
    // The result is true only when no entry is left marked for download.
    return !FLista_Zips->TemArquivoPraBaixar();
}

bool TClassAtualizacao::ConfereZip(TClass_ZipInfo& E) {
    const QString zip = PastaZips() + E.GetZipName();
    // A missing or empty zip cannot be extracted, so the package is marked for download.
    if (ArquivoVazioOuAusente(zip))
        return true;
    try {
        // A failed extraction is only traced; the check on the unpacked file below decides the
        // outcome.
        TArquivoZip(zip).ExtraiTudo(PastaZips());
    } catch (const Falha&) {
        DebugText(QStringLiteral("Falha ao descompactar: ") + zip);
    }
    const QString desempacotado = PastaZips() + E.Farquivo;
    if (!QFile::exists(desempacotado)) {
        DebugText(QStringLiteral("Falha ao descompactar? Arq. não encontrado ") + desempacotado);
        return true;
    }
    const QString crc = CrcArquivo(desempacotado);
    if (crc.isEmpty())
        return true;
    if (crc == E.Fcrc)
        return false;
    DebugText(QStringLiteral("CRC não bate: ") + desempacotado + QStringLiteral(" - Lista: ") +
              E.Fcrc + QStringLiteral(" - Arq: ") + crc);
    return true;
}

void TClassAtualizacao::ApagaArquivosNaoUsados() {
    if (!FLista_Zips)
        return;
    DebugText(QStringLiteral("Pegando lista de arquivos da pasta: ") + PastaZips());
    const QStringList arquivos =
        QDir(PastaZips())
            .entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    const int qtdArquivos = static_cast<int>(arquivos.size());
    const int qtdPacotes = FLista_Zips->Count();
    DebugText(QStringLiteral("Qtd de arquivos na pasta: ") + QString::number(qtdArquivos));
    DebugText(QStringLiteral("Qtd de arquivos na lista: ") + QString::number(qtdPacotes));
    // Cleaning runs only when the folder holds more than twice the list's count plus 10 files. For
    // example, 300 packages allow up to 610 files before anything is deleted.
    if (qtdArquivos <= 2 * qtdPacotes + 10)
        return;
    // The names kept are the four list files plus, for each entry, its unpacked file and its zip.
    // Every other file in the folder is deleted.
    QSet<QString> usados{ArquivoZfirmwareCrc, ArquivoZfirmwareCrcNew, ArquivoZinfoCrc,
                         ArquivoZinfoCrcNew};
    for (TClass_ZipInfo& info : FLista_Zips->FItens) {
        usados.insert(info.Farquivo);
        usados.insert(info.GetZipName());
    }
    for (int p = 0; p < qtdArquivos; ++p) {
        // p counts from 0, so the title shows at files 0, 100, 200 and so on.
        if (p % 100 == 0) {
            FProgresso.TituloAtualizacao(ChaveConferindo, {p, qtdArquivos});
            FProgresso.PorcAtualizacao(p, qtdArquivos);
        }
        const QString& nome = arquivos[p];
        if (!usados.contains(nome))
            QFile::remove(PastaZips() + nome);
    }
}

bool TClassAtualizacao::TemAtualizacao() {
    // The new lists must be loaded before the checks. Both checks always run, because each one
    // marks its own items.
    CarregarListasNew();
    const bool tabelas = TabelasAtualizadas();
    const bool pacotes = ZipsBaixados();
    return !(tabelas && pacotes);
}

} // namespace travenix
