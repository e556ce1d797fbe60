// Arbitrary bytes as an answer of the cloud service, read as the program reads one: a report
// with everything nested in it, a company, an operator, a customer, a device list, and the bare
// arrays of faults and solutions (also inside the {"result":[...]} envelope). Checks that
// reading refuses bad input only with Falha, that a record read writes JSON which travels as
// text and reads back to the very same JSON, that a tolerant array keeps each element it can
// read, and that a report after Trunc counts the items of every list right.
#include "cloud/falhas_nuvem.h"
#include "cloud/nv_relatorio.h"
#include "cloud/nv_scanner.h"
#include "common/falha.h"
#include "verifica_fuzz.h"

#include "json/json_form.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>
#include <optional>
#include <type_traits>

using namespace travenix;
using travenix::fuzz::Verifica;

namespace {

// The value after a trip through JSON text, as records travel.
QJsonValue ComoTexto(const QJsonValue& valor) {
    return QJsonDocument::fromJson(QJsonDocument(QJsonArray{valor}).toJson()).array().at(0);
}

// Every owning list in the value has "listHelper" equal to its count of "items".
void VerificaContagens(const QJsonValue& valor) {
    if (valor.isArray())
        for (const QJsonValue& item : valor.toArray())
            VerificaContagens(item);
    if (!valor.isObject())
        return;
    const QJsonObject objeto = valor.toObject();
    if (objeto.contains(QStringLiteral("ownsObjects")))
        Verifica(objeto.value(QStringLiteral("listHelper")) ==
                 QJsonArray{objeto.value(QStringLiteral("items")).toArray().size()});
    for (const QJsonValue& membro : objeto)
        VerificaContagens(membro);
}

template <class T> std::optional<T> Le(const QJsonValue& valor) {
    try {
        return T::DeJson(valor);
    } catch (const Falha&) {
        return std::nullopt;
    }
}

template <class T> void VerificaRegistro(const QJsonValue& valor) {
    std::optional<T> lido = Le<T>(valor);
    if (!lido)
        return;
    if constexpr (std::is_same_v<T, TClassNVRelatorio>)
        lido->Trunc();
    const QJsonObject escrito = lido->ParaJson();
    VerificaContagens(escrito);
    const std::optional<T> relido = Le<T>(ComoTexto(escrito));
    Verifica(relido && relido->ParaJson() == escrito);
}

template <class T> void VerificaArray(const QJsonValue& valor) {
    const auto lista = ListaDeArrayTolerante<T>(valor, T::DeJson);
    Verifica(lista.has_value() == valor.isArray());
    if (!lista)
        return;
    qsizetype legiveis = 0;
    for (const QJsonValue& item : valor.toArray())
        legiveis += Le<T>(item).has_value() ? 1 : 0;
    Verifica(static_cast<qsizetype>(lista->size()) == legiveis);
    const auto paraJson = [](const T& registro) {
        return registro.ParaJson();
    };
    const QJsonArray escrito = ArrayParaJson(*lista, paraJson);
    const auto relida = ListaDeArrayTolerante<T>(ComoTexto(escrito), T::DeJson);
    Verifica(relida && ArrayParaJson(*relida, paraJson) == escrito);
}

void VerificaResposta(const QJsonValue& valor) {
    VerificaRegistro<TClassNVRelatorio>(valor);
    VerificaRegistro<TClassNVEmpresa>(valor);
    VerificaRegistro<TClassNVUsuario>(valor);
    VerificaRegistro<TClassNVCliente>(valor);
    VerificaRegistro<TListaNVScanners>(valor);
    VerificaArray<TClassSolucaoComEmpresaViewModel>(valor);
    VerificaArray<TClassFalhasComQtdSolucoesViewModel>(valor);
    VerificaArray<TClassFalhaObj>(valor);
    VerificaRegistro<TClassSolucaoObj>(valor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    // Wrapped in an array, so that a bare scalar is an answer too.
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson("[" + bytes + "\n]", &erro);
    if (erro.error != QJsonParseError::NoError || documento.array().size() != 1)
        return 0;
    const QJsonValue resposta = documento.array().at(0);
    VerificaResposta(resposta);
    // The server-method answers carry the record as the first element of "result".
    const QJsonArray envelope = resposta.toObject().value(QStringLiteral("result")).toArray();
    if (!envelope.isEmpty())
        VerificaResposta(envelope.first());
    return 0;
}
