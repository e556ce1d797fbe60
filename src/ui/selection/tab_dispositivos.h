#pragma once

#include <QWidget>
#include <functional>

class QListWidget;
class QPushButton;

namespace travenix {

// The selection screen's list of Bluetooth devices found (tbiDispositivos): one entry per
// device and a reload button; the caption is the screen's title. Clicks are forwarded by the
// entry's index.
class TTabDispositivos : public QWidget {
    Q_OBJECT
public:
    explicit TTabDispositivos(QWidget* parent);

    void SetEvent_Clique(std::function<void(int)> evento) { FEvent_Clique = std::move(evento); }
    void SetEvent_Recarrega(std::function<void()> evento) { FEvent_Recarrega = std::move(evento); }

    void Mostra(const QStringList& itens);
    void Limpa();

private:
    QListWidget* lstDispositivos;
    QPushButton* btnRecarregar;
    std::function<void(int)> FEvent_Clique;
    std::function<void()> FEvent_Recarrega;
};

} // namespace travenix
