-- The smallest catalogue the start sequence accepts: the makes table with a few rows.
-- The demo catalogue generator replaces it with a full one.
CREATE TABLE IF NOT EXISTS [MONTADORAS] ( [ID_MONTADORA] INT PRIMARY KEY NOT NULL, [NOME_MONTADORA_PT] VARCHAR(60) );
INSERT OR REPLACE INTO MONTADORAS (ID_MONTADORA, NOME_MONTADORA_PT) VALUES
 (1, 'Aurora Motores'),
 (2, 'Brisa Veículos'),
 (3, 'Cerro Caminhões');
