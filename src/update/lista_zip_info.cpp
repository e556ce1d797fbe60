/*
 * Implements the package-list entry and its list. The name parts and the system number are derived
 * lazily from Farquivo, with the number cached in FSistemaID. Lists load from and save to JSON
 * arrays of per-entry objects. Lookups return pointers into FItens, which stay valid only until
 * the vector changes. LoadFromFile reports a missing or unparsable file by returning null rather
 * than raising.
 */
#include "update/lista_zip_info.h"

#include "common/falha.h"
#include "trace/debug.h"
#include "update/nome_arquivo.h"

#include "json/json_form.h"
#include "json/json_lib.h"
#include <QFile>
#include <algorithm>

namespace travenix {

namespace {

// Overwrites both name parts from Farquivo, including any values loaded from JSON, so callers must
// run it before reading FExtensao or FarquivoSemExtensao.
void PreencheNome(TClass_ZipInfo& info) {
    info.FExtensao = Extensao(info.Farquivo);
    info.FarquivoSemExtensao = SemExtensao(info.Farquivo);
}

} // namespace

// Zero doubles as "not computed", so menu and non-number names are recomputed on every call. An
// empty Farquivo returns the stored value without filling the name parts. Example: "00123.flx"
// gives extension "flx" and base "00123", which toUInt turns into 123.
quint32 TClass_ZipInfo::GetSistemaID() {
    if (FSistemaID != 0 || Farquivo.isEmpty())
        return FSistemaID;
    PreencheNome(*this);
    // For example, "m000.mnu" (in any case) and "README" both end here with 0.
    if (FExtensao.isEmpty() || FExtensao.compare(u"MNU", Qt::CaseInsensitive) == 0)
        return FSistemaID = 0;
    bool numero = false;
    const quint32 id = FarquivoSemExtensao.toUInt(&numero);
    return FSistemaID = numero ? id : 0;
}

// Example: Farquivo "00123.flx" with Fcrc "987" gives "00123" + "_" + "flx_" + "987" + ".zip".
// Without an extension meio is empty, so the result is "README_1.zip".
QString TClass_ZipInfo::GetZipName() {
    PreencheNome(*this);
    const QString meio = FExtensao.isEmpty() ? QString() : FExtensao + u'_';
    return FarquivoSemExtensao + u'_' + meio + Fcrc + QStringLiteral(".zip");
}

// The cleared parts last only until the next PreencheNome. A later GetSistemaID sees FSistemaID 0
// and refills them from Farquivo.
QString TClass_ZipInfo::GetFWZipName() {
    FarquivoSemExtensao = Farquivo;
    FExtensao.clear();
    FSistemaID = 0;
    return Farquivo + u'_' + Fcrc + QStringLiteral(".zip");
}

// The match ignores case and tests "APP" first, so a name holding both "APP" and "MLO" gives
// "APP".
QString TClass_ZipInfo::GetFWName() const {
    const QString nome = Farquivo.toUpper();
    if (nome.contains(u"APP"))
        return QStringLiteral("APP");
    if (nome.contains(u"MLO"))
        return QStringLiteral("MLO");
    return {};
}

QJsonObject TClass_ZipInfo::ToJson() const {
    return TEscritorJson()
        .Campo(u"Farquivo", Farquivo)
        .Campo(u"FarquivoSemExtensao", FarquivoSemExtensao)
        .Campo(u"FExtensao", FExtensao)
        .Campo(u"Fcrc", Fcrc)
        .Campo(u"FSistemaID", static_cast<qint64>(FSistemaID))
        .Campo(u"Fbaixar", Fbaixar)
        .Campo(u"FAtualizar", FAtualizar)
        .Campo(u"FErro", FErro)
        .Objeto();
}

TClass_ZipInfo TClass_ZipInfo::FromJson(const QJsonObject& objeto) {
    const TLeitorJson leitor(objeto);
    TClass_ZipInfo info;
    info.Farquivo = leitor.Texto(u"Farquivo");
    info.FarquivoSemExtensao = leitor.Texto(u"FarquivoSemExtensao");
    info.FExtensao = leitor.Texto(u"FExtensao");
    info.Fcrc = leitor.Texto(u"Fcrc");
    // A stored nonzero number is then returned by GetSistemaID as it is, without recomputation
    // from the name.
    info.FSistemaID = static_cast<quint32>(leitor.Inteiro(u"FSistemaID"));
    info.Fbaixar = leitor.Booleano(u"Fbaixar");
    info.FAtualizar = leitor.Booleano(u"FAtualizar");
    info.FErro = leitor.Booleano(u"FErro");
    return info;
}

// Only Falha is caught; any other exception from reading or mapping propagates to the caller.
std::unique_ptr<TLista_ZipInfo> TLista_ZipInfo::LoadFromFile(const QString& FileName) {
    if (!QFile::exists(FileName)) {
        DebugText(QStringLiteral("File not found: ") + FileName);
        return nullptr;
    }
    try {
        auto lista = std::make_unique<TLista_ZipInfo>();
        lista->FItens = ListaDeJson<TClass_ZipInfo>(
            TJsonLib::LoadFileToJson(FileName),
            [](const QJsonValue& item) { return TClass_ZipInfo::FromJson(ObjetoJson(item)); });
        return lista;
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Falha ao ler json: ") + FileName + QStringLiteral(" - ") +
                  erro.Texto());
        return nullptr;
    }
}

void TLista_ZipInfo::SaveToFile(const QString& FileName) const {
    TJsonLib::SaveJsonToFile(
        ListaParaJson(FItens, [](const TClass_ZipInfo& info) { return info.ToJson(); }), FileName);
}

// Not const because GetZipName refills the name parts of each entry it visits. The first entry
// whose plain name or zip name matches wins.
TClass_ZipInfo* TLista_ZipInfo::GetInfoBySistemaArquivo(const QString& nome) {
    for (TClass_ZipInfo& info : FItens)
        if (info.Farquivo == nome || info.GetZipName() == nome)
            return &info;
    return nullptr;
}

// An id of 0 matches the first menu or non-number entry.
TClass_ZipInfo* TLista_ZipInfo::GetInfoBySistemaID(quint32 id) {
    for (TClass_ZipInfo& info : FItens)
        if (info.GetSistemaID() == id)
            return &info;
    return nullptr;
}

// The substring test ignores case, and an empty texto matches the first entry.
TClass_ZipInfo* TLista_ZipInfo::GetInfoFirmware(const QString& texto) {
    const QString procurado = texto.toUpper();
    for (TClass_ZipInfo& info : FItens)
        if (info.Farquivo.toUpper().contains(procurado))
            return &info;
    return nullptr;
}

// The comparison is exact and case-sensitive: "m000" looks for "m000.mnu" and does not match
// "M000.MNU".
TClass_ZipInfo* TLista_ZipInfo::GetInfoMenu(const QString& nome) {
    const QString arquivo = nome + QStringLiteral(".mnu");
    for (TClass_ZipInfo& info : FItens)
        if (info.Farquivo == arquivo)
            return &info;
    return nullptr;
}

// Each of these three tests is false for an empty list.
bool TLista_ZipInfo::TemArquivoPraBaixar() const {
    return std::any_of(FItens.begin(), FItens.end(),
                       [](const TClass_ZipInfo& info) { return info.Fbaixar; });
}

bool TLista_ZipInfo::TemArquivoComErro() const {
    return std::any_of(FItens.begin(), FItens.end(),
                       [](const TClass_ZipInfo& info) { return info.FErro; });
}

bool TLista_ZipInfo::TemArquivoPraAtualizar() const {
    return std::any_of(FItens.begin(), FItens.end(),
                       [](const TClass_ZipInfo& info) { return info.FAtualizar; });
}

} // namespace travenix
