#pragma once

#include <QString>
#include <memory>
#include <vector>

class QJsonObject;

namespace travenix {

// One package file of the package list ("zinfocrc.json") or of the firmware list.
class TClass_ZipInfo {
public:
    QString Farquivo;
    QString FarquivoSemExtensao;
    QString FExtensao;
    QString Fcrc;
    quint32 FSistemaID = 0;
    bool Fbaixar = false;
    bool FAtualizar = false;
    bool FErro = false;

    // The vehicle system number the name stands for (0 for menu files and names that are not
    // numbers); fills the name parts on first use.
    quint32 GetSistemaID();
    // "00123_flx_987.zip" for 00123.flx with CRC 987; "README_1.zip" without extension.
    QString GetZipName();
    // Firmware entries keep their extension inside the name: "00700.app_5.zip".
    QString GetFWZipName();
    QString GetFlxName() const { return Farquivo; }
    // "APP", "MLO" or empty.
    QString GetFWName() const;

    QJsonObject ToJson() const;
    static TClass_ZipInfo FromJson(const QJsonObject& objeto);
};

// A package list.
class TLista_ZipInfo {
public:
    std::vector<TClass_ZipInfo> FItens;

    // The list in the file; none (with a trace line) when the file is missing or does not parse.
    static std::unique_ptr<TLista_ZipInfo> LoadFromFile(const QString& FileName);
    void SaveToFile(const QString& FileName) const;

    TClass_ZipInfo* GetInfoBySistemaArquivo(const QString& nome);
    TClass_ZipInfo* GetInfoBySistemaID(quint32 id);
    TClass_ZipInfo* GetInfoFirmware(const QString& texto);
    TClass_ZipInfo* GetInfoMenu(const QString& nome);
    bool TemArquivoPraBaixar() const;
    bool TemArquivoComErro() const;
    bool TemArquivoPraAtualizar() const;
    int Count() const { return static_cast<int>(FItens.size()); }
};

// The service pack of the installed package set: the first two bytes of the unpacked
// "m000.mnu" (little-endian), 0 when its entry or zip is missing.
quint16 SP(TLista_ZipInfo* lista, const QString& pastaZips);

} // namespace travenix
