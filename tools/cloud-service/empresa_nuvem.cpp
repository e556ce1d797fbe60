/*
 * Registers the company, operator and device calls under PrefixoServico, plus two existence checks
 * under PrefixoPortalServico. Each TCamposNuvem table pairs a JSON member with a column; the
 * entries marked true are the schema's INTEGER columns. ColunasSql, ValoresSql, AtribuicoesSql and
 * RegistroDaLinha use one table to build SQL lists and to turn rows back into records. Reads
 * answer an Envelope holding the record, or "VAZIO". Writes find the existing row by its key and
 * update it, or insert a new one. E-mails are trimmed and lower-cased before any lookup or
 * storage.
 */
#include "empresa_nuvem.h"

#include "banco_nuvem.h"
#include "cloud/raizes_servico.h"
#include "registro_nuvem.h"
#include "rotas_nuvem.h"
#include "senha_nuvem.h"

#include "json/json_form.h"
#include <QDate>
#include <QJsonArray>

namespace travenix {

namespace {

// Everything but the id, which the service gives.
const TCamposNuvem CamposEmpresa = {
    {"FCod_Quorvane", "cod_quorvane", true},
    {"FCNPJ", "cnpj"},
    {"FInsc_Estadual", "insc_estadual"},
    {"FRazao_Social", "razao_social"},
    {"FRazao_Social_Quorvane", "razao_social_quorvane"},
    {"FNome_Fantasia", "nome_fantasia"},
    {"FEmail", "email"},
    {"FSite", "site"},
    {"FEndereco_ID", "endereco_id", true},
    {"FPais", "pais"},
    {"FEstado", "estado"},
    {"FCidade", "cidade"},
    {"FEndereco", "endereco"},
    {"FBairro", "bairro"},
    {"FCep", "cep"},
    {"FNumero", "numero"},
    {"FComplemento", "complemento"},
    {"FData_Cadastro", "data_cadastro"},
    {"FUlt_Alteracao", "ult_alteracao"},
    {"FData_Aceite", "data_aceite"},
    {"FAtivo", "ativo"},
};
// FID must stay the first entry. GravaEmpresa drops the first entry to insert phones without an
// id, while Empresa reads phones with their ids.
const TCamposNuvem CamposTelefone = {
    {"FID", "id", true},
    {"FDDI", "ddi"},
    {"FDDD", "ddd"},
    {"FTelefone", "telefone"},
    {"FUlt_Alteracao", "ult_alteracao"},
    {"FNum_Lig_OK", "num_lig_ok", true},
    {"FInfo_Extra", "info_extra"},
    {"FOrigem", "origem"},
};
// Without the id and the password, which are handled apart.
const TCamposNuvem CamposOperador = {
    {"FCPF", "cpf"},
    {"FNome", "nome"},
    {"FEmail", "email"},
    {"FEnderecoID", "endereco_id", true},
    {"FAdmin", "admin"},
    {"FAtivo", "ativo"},
    {"FUltAlteracao", "ult_alteracao"},
};
// serie and empresa_id are the two values GravaScanner checks before writing.
const TCamposNuvem CamposScanner = {
    {"FSerieReduzido", "serie", true},
    {"FMacAddress", "mac"},
    {"FEmpresaID", "empresa_id", true},
    {"FAtivo", "ativo"},
};

// ISO format, yyyy-MM-dd, used to stamp the last-change members.
QString Hoje() {
    return QDate::currentDate().toString(Qt::ISODate);
}

// A flag or date the record leaves empty takes the value a new record has.
void PadraoSeVazio(QJsonObject& valores, const char* campo, const QString& padrao) {
    const QString nome = QString::fromLatin1(campo);
    // Only an empty or missing value is replaced; any value the client sent is kept. Without this,
    // an empty string from the client would overwrite the schema's default.
    if (TextoMembro(valores, nome).isEmpty())
        PoeMembro(valores, nome, padrao);
}

// The company of an e-mail: its operator's, else the one registered under it; 0 when none.
qint64 EmpresaDoEmail(TBancoNuvem& banco, const QString& email) {
    const QString texto = Sql(email.trimmed().toLower());
    // The operator branch comes first, and operators with empresa_id 0 are skipped so that the
    // company's own e-mail can match. Celula takes the first cell; no rows gives 0.
    return Celula(banco.Consulta(QStringLiteral("SELECT empresa_id FROM operadores WHERE email = "
                                                "%1 AND empresa_id > 0 UNION ALL SELECT id FROM "
                                                "empresas WHERE email = %1")
                                     .arg(texto)))
        .toLongLong();
}

QJsonObject Empresa(TBancoNuvem& banco, qint64 id) {
    // The id is not among CamposEmpresa, so it is added from the argument below.
    const TResultadoSqlite linha =
        banco.Consulta(QStringLiteral("SELECT %1 FROM empresas WHERE id = %2")
                           .arg(ColunasSql(CamposEmpresa))
                           .arg(id));
    QJsonObject empresa = RegistroDaLinha(CamposEmpresa, linha);
    empresa.insert(NomeMembroJson(u"FID"), id);
    // Phones come back in id order, which is the order GravaEmpresa inserted them from the list.
    const TResultadoSqlite telefones =
        banco.Consulta(QStringLiteral("SELECT %1 FROM telefones WHERE empresa_id = %2 ORDER BY id")
                           .arg(ColunasSql(CamposTelefone))
                           .arg(id));
    QJsonArray itens;
    for (size_t i = 0; i < telefones.Linhas.size(); ++i)
        itens.append(RegistroDaLinha(CamposTelefone, telefones, i));
    empresa.insert(NomeMembroJson(u"FListaTelefone"), ListaJson(itens));
    return empresa;
}

// Updates the company the record names (by id, else CNPJ, else e-mail) or adds it; its phones
// become the record's.
void GravaEmpresa(TBancoNuvem& banco, const QJsonObject& registro) {
    // Matching order is id, then CNPJ, then e-mail. For example, a record with FID 0, an empty
    // CNPJ and the e-mail of an operator of company 7 updates company 7.
    qint64 id = InteiroMembro(registro, QStringLiteral("FID"));
    // An id that points to no row falls through to the other keys rather than updating nothing.
    if (id <= 0 || banco.Consulta(QStringLiteral("SELECT 1 FROM empresas WHERE id = %1").arg(id))
                       .Linhas.empty()) {
        const QString cnpj = TextoMembro(registro, QStringLiteral("FCNPJ"));
        id =
            cnpj.isEmpty()
                ? 0
                : Celula(
                      banco.Consulta(
                          QStringLiteral("SELECT id FROM empresas WHERE cnpj = %1").arg(Sql(cnpj))))
                      .toLongLong();
        // No match on CNPJ or e-mail leaves id at 0, which leads to the insert branch below.
        if (id == 0)
            id = EmpresaDoEmail(banco, TextoMembro(registro, QStringLiteral("FEmail")));
    }
    QJsonObject valores = registro;
    // The last-change date is always set to today, replacing whatever the client sent.
    PoeMembro(valores, QStringLiteral("FUlt_Alteracao"), Hoje());
    PadraoSeVazio(valores, "FData_Aceite", QStringLiteral("1899-12-30"));
    PadraoSeVazio(valores, "FAtivo", QStringLiteral("S"));
    if (id > 0) {
        banco.Consulta(QStringLiteral("UPDATE empresas SET %1 WHERE id = %2")
                           .arg(AtribuicoesSql(CamposEmpresa, valores))
                           .arg(id));
    } else {
        banco.Consulta(QStringLiteral("INSERT INTO empresas (%1) VALUES (%2)")
                           .arg(ColunasSql(CamposEmpresa), ValoresSql(CamposEmpresa, valores)));
        // UltimoId is read before the phone inserts change last_insert_rowid.
        id = banco.UltimoId();
    }
    // Phones are replaced wholesale: the old rows are deleted and the record's list is inserted,
    // so an empty list leaves the company with none.
    banco.Consulta(QStringLiteral("DELETE FROM telefones WHERE empresa_id = %1").arg(id));
    // Leaving out FID lets SQLite give the phones new ids.
    const TCamposNuvem semId(CamposTelefone.begin() + 1, CamposTelefone.end());
    for (const QJsonValue& telefone :
         ItensListaJson(MembroJson(registro, QStringLiteral("FListaTelefone"))))
        banco.Consulta(QStringLiteral("INSERT INTO telefones (empresa_id, %1) VALUES (%2, %3)")
                           .arg(ColunasSql(semId))
                           .arg(id)
                           .arg(ValoresSql(semId, telefone.toObject())));
}

TRespostaNuvem Operador(TBancoNuvem& banco, const QString& email) {
    const TResultadoSqlite linha =
        banco.Consulta(QStringLiteral("SELECT id, %1 FROM operadores WHERE email = %2")
                           .arg(ColunasSql(CamposOperador), Sql(email.trimmed().toLower())));
    // An unknown e-mail answers "VAZIO" instead of an empty record.
    if (linha.Linhas.empty())
        return Envelope(QStringLiteral("VAZIO"));
    QJsonObject operador = RegistroDaLinha(CamposOperador, linha);
    // The first cell is the id column selected ahead of the fields.
    operador.insert(NomeMembroJson(u"FID"), Celula(linha).toLongLong());
    // Only a digest is kept: the password never goes back.
    operador.insert(NomeMembroJson(u"FPW"), QString());
    return Envelope(operador);
}

// Updates the operator of the record's e-mail or adds one under the company of that e-mail.
// A password (Base64) replaces the stored one; an empty one keeps it.
void GravaOperador(TBancoNuvem& banco, const QJsonObject& registro) {
    // The normalized e-mail, the stamp and the defaults go into a copy. The password is read later
    // from the original record.
    QJsonObject valores = registro;
    const QString email = TextoMembro(registro, QStringLiteral("FEmail")).trimmed().toLower();
    PoeMembro(valores, QStringLiteral("FEmail"), email);
    PoeMembro(valores, QStringLiteral("FUltAlteracao"), Hoje());
    PadraoSeVazio(valores, "FAdmin", QStringLiteral("N"));
    PadraoSeVazio(valores, "FAtivo", QStringLiteral("S"));
    // email is UNIQUE, so there is at most one row; none gives 0.
    const qint64 id =
        Celula(banco.Consulta(
                   QStringLiteral("SELECT id FROM operadores WHERE email = %1").arg(Sql(email))))
            .toLongLong();
    if (id > 0) {
        banco.Consulta(QStringLiteral("UPDATE operadores SET %1 WHERE id = %2")
                           .arg(AtribuicoesSql(CamposOperador, valores))
                           .arg(id));
    } else {
        // No operator has this e-mail, so EmpresaDoEmail can only match a company registered under
        // it. Any other e-mail gets empresa_id 0.
        banco.Consulta(QStringLiteral("INSERT INTO operadores (empresa_id, %1) VALUES (%2, %3)")
                           .arg(ColunasSql(CamposOperador))
                           .arg(EmpresaDoEmail(banco, email))
                           .arg(ValoresSql(CamposOperador, valores)));
    }
    // The Base64 FPW is decoded to UTF-8 and passed through ResumoSenha before storage. It is
    // written apart because CamposOperador has no password column, so an empty FPW leaves senha
    // untouched.
    const QString senha64 = TextoMembro(registro, QStringLiteral("FPW"));
    if (!senha64.isEmpty())
        banco.Consulta(QStringLiteral("UPDATE operadores SET senha = %1 WHERE email = %2")
                           .arg(Sql(ResumoSenha(
                                    QString::fromUtf8(QByteArray::fromBase64(senha64.toLatin1())))),
                                Sql(email)));
}

TRespostaNuvem Scanners(TBancoNuvem& banco, qint64 empresa) {
    const TResultadoSqlite linhas =
        banco.Consulta(QStringLiteral("SELECT %1 FROM equipamentos WHERE empresa_id = %2 "
                                      "ORDER BY serie")
                           .arg(ColunasSql(CamposScanner))
                           .arg(empresa));
    // A company with no devices answers "VAZIO", not an empty list.
    if (linhas.Linhas.empty())
        return Envelope(QStringLiteral("VAZIO"));
    QJsonArray itens;
    for (size_t i = 0; i < linhas.Linhas.size(); ++i)
        itens.append(RegistroDaLinha(CamposScanner, linhas, i));
    return Envelope(QJsonObject{{NomeMembroJson(u"FLista"), ListaJson(itens)}});
}

// A device stays with the company that registered it while active there.
TRespostaNuvem GravaScanner(TBancoNuvem& banco, const QJsonObject& registro) {
    const qint64 serie = InteiroMembro(registro, QStringLiteral("FSerieReduzido"));
    const qint64 empresa = InteiroMembro(registro, QStringLiteral("FEmpresaID"));
    // Both the serial and the company must be positive, or nothing is written.
    if (serie <= 0 || empresa <= 0)
        return Envelope(QStringLiteral("ERRO"));
    // Only an active registration blocks the write. An inactive device can be taken by another
    // company, and the same company can rewrite its own device.
    const TResultadoSqlite dono = banco.Consulta(
        QStringLiteral("SELECT empresa_id FROM equipamentos WHERE serie = %1 AND ativo = 'S'")
            .arg(serie));
    if (!dono.Linhas.empty() && Celula(dono).toLongLong() != empresa)
        return Envelope(QStringLiteral("OUTRA_EMPRESA"));
    // INSERT OR REPLACE on the serie key overwrites the whole row, which moves a taken-over device
    // to the new company.
    banco.Consulta(QStringLiteral("INSERT OR REPLACE INTO equipamentos (%1) VALUES (%2)")
                       .arg(ColunasSql(CamposScanner), ValoresSql(CamposScanner, registro)));
    return Envelope(QStringLiteral("OK"));
}

bool EmpresaExiste(TBancoNuvem& banco, qint64 id) {
    return !banco.Consulta(QStringLiteral("SELECT 1 FROM empresas WHERE id = %1").arg(id))
                .Linhas.empty();
}

TRespostaNuvem Ok(bool ok) {
    return Envelope(ok ? QStringLiteral("OK") : QStringLiteral("ERRO"));
}

} // namespace

void RegistraEmpresa(TRotasNuvem& rotas, TBancoNuvem& banco) {
    rotas.Adiciona(
        PrefixoServico, "GET", QStringLiteral("Empresa"), [&banco](const TPedidoNuvem& pedido) {
            // Parte(1) is the e-mail in the path, and it is resolved the same way as for
            // operators.
            const qint64 id = EmpresaDoEmail(banco, pedido.Parte(1));
            return id > 0 ? Envelope(Empresa(banco, id)) : Envelope(QStringLiteral("VAZIO"));
        });
    rotas.Adiciona(PrefixoServico, "POST", QStringLiteral("Empresa"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // The answer is "OK" whenever GravaEmpresa returns.
                       GravaEmpresa(banco, ObjetoJson(pedido.CorpoJson()));
                       return Ok(true);
                   });
    rotas.Adiciona(
        PrefixoServico, "GET", QStringLiteral("Usuario"),
        [&banco](const TPedidoNuvem& pedido) { return Operador(banco, pedido.Parte(1)); });
    rotas.Adiciona(PrefixoServico, "POST", QStringLiteral("Usuario"),
                   [&banco](const TPedidoNuvem& pedido) {
                       const QJsonObject registro = ObjetoJson(pedido.CorpoJson());
                       // A record without '@' in FEmail gets "ERRO" and writes nothing.
                       if (!TextoMembro(registro, QStringLiteral("FEmail")).contains(u'@'))
                           return Ok(false);
                       GravaOperador(banco, registro);
                       return Ok(true);
                   });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("Scanner"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // A non-numeric segment becomes 0, which matches no device and answers
                       // "VAZIO".
                       return Scanners(banco, pedido.Parte(1).toLongLong());
                   });
    rotas.Adiciona(PrefixoServico, "PUT", QStringLiteral("Scanner"),
                   [&banco](const TPedidoNuvem& pedido) {
                       return GravaScanner(banco, ObjetoJson(pedido.CorpoJson()));
                   });
    rotas.Adiciona(
        PrefixoServico, "GET", QStringLiteral("GETEmailPorNrSerie"),
        [&banco](const TPedidoNuvem& pedido) {
            // The e-mail comes from the company that holds the serial as an active device.
            return Envelope(
                Celula(banco.Consulta(QStringLiteral("SELECT e.email FROM equipamentos q JOIN "
                                                     "empresas e ON e.id = q.empresa_id WHERE "
                                                     "q.serie = %1 AND q.ativo = 'S'")
                                          .arg(pedido.Parte(1).toLongLong())))
                    .toString());
        });
    // The maker's portal learns the device and the phones; ours only checks that both exist.
    rotas.Adiciona(PrefixoPortalServico, "GET", QStringLiteral("SincronizaNrSerie"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // The check needs the serial and company pair to exist; it does not look at
                       // ativo.
                       return Ok(!banco
                                      .Consulta(QStringLiteral("SELECT 1 FROM equipamentos "
                                                               "WHERE serie = %1 AND "
                                                               "empresa_id = %2")
                                                    .arg(pedido.Parte(1).toLongLong())
                                                    .arg(pedido.Parte(2).toLongLong()))
                                      .Linhas.empty());
                   });
    rotas.Adiciona(PrefixoPortalServico, "GET", QStringLiteral("SincronizaTelefones"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Only the company's existence is checked; its phones are not read.
                       return Ok(EmpresaExiste(banco, pedido.Parte(1).toLongLong()));
                   });
}

} // namespace travenix
