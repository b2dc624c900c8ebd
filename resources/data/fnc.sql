-- The parameter database: rows of table 参数 are read by position at start
-- (row 1 the nine score weights, row 2 the strength periods, row 3 N, M1, M2
-- of the KDJ indicator); 缩水条件 is opened by the trend windows and stays empty.
CREATE TABLE 参数 (
    编号 INTEGER PRIMARY KEY,
    值1 REAL, 值2 REAL, 值3 REAL, 值4 REAL, 值5 REAL,
    值6 REAL, 值7 REAL, 值8 REAL, 值9 REAL
);
INSERT INTO 参数 VALUES (1, 5, 5, 1, 5, 5, -5, 5, 5, 5);
INSERT INTO 参数 (编号, 值1, 值2, 值3) VALUES (2, 3, 6, 13);
INSERT INTO 参数 (编号, 值1, 值2, 值3) VALUES (3, 9, 3, 3);
CREATE TABLE 缩水条件 (
    编号 INTEGER PRIMARY KEY,
    条件 TEXT
);
