-- Procedures that wait hold most of the temp stack: a process passes a text that leaves too little room
-- for its callee's frame, and a callee keeps a string that leaves too little for the frame of the procedure
-- it calls. Each such call runs as the interpreter's call runs, through its waits, and the last one fails on
-- its text as the interpreter does. The many variables make the frames large.
entity tb is generic (m : natural := 2147483000; n : natural := 2147482800); end;
architecture sim of tb is
  procedure consume(text : string; total : out integer) is
    variable v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11,
             v12, v13, v14, v15, v16, v17, v18, v19, v20, v21, v22, v23,
             v24, v25, v26, v27, v28, v29, v30, v31, v32, v33, v34, v35,
             v36, v37, v38, v39, v40, v41, v42, v43, v44, v45, v46, v47 : integer := text'length mod 7;
  begin
    for r in 1 to 2 loop
      wait for 1 ns;
      v0 := v0 + v1 * r;
      v1 := v1 + v2 * r;
      v2 := v2 + v3 * r;
      v3 := v3 + v4 * r;
      v4 := v4 + v5 * r;
      v5 := v5 + v6 * r;
      v6 := v6 + v7 * r;
      v7 := v7 + v8 * r;
      v8 := v8 + v9 * r;
      v9 := v9 + v10 * r;
      v10 := v10 + v11 * r;
      v11 := v11 + v12 * r;
      v12 := v12 + v13 * r;
      v13 := v13 + v14 * r;
      v14 := v14 + v15 * r;
      v15 := v15 + v16 * r;
      v16 := v16 + v17 * r;
      v17 := v17 + v18 * r;
      v18 := v18 + v19 * r;
      v19 := v19 + v20 * r;
      v20 := v20 + v21 * r;
      v21 := v21 + v22 * r;
      v22 := v22 + v23 * r;
      v23 := v23 + v24 * r;
      v24 := v24 + v25 * r;
      v25 := v25 + v26 * r;
      v26 := v26 + v27 * r;
      v27 := v27 + v28 * r;
      v28 := v28 + v29 * r;
      v29 := v29 + v30 * r;
      v30 := v30 + v31 * r;
      v31 := v31 + v32 * r;
      v32 := v32 + v33 * r;
      v33 := v33 + v34 * r;
      v34 := v34 + v35 * r;
      v35 := v35 + v36 * r;
      v36 := v36 + v37 * r;
      v37 := v37 + v38 * r;
      v38 := v38 + v39 * r;
      v39 := v39 + v40 * r;
      v40 := v40 + v41 * r;
      v41 := v41 + v42 * r;
      v42 := v42 + v43 * r;
      v43 := v43 + v44 * r;
      v44 := v44 + v45 * r;
      v45 := v45 + v46 * r;
      v46 := v46 + v47 * r;
      v47 := v47 + v0 * r;
      report "consume " & integer'image(r) & " " & integer'image(v3 mod 1000);
    end loop;
    total := v0 + v47;
  end procedure;
  procedure inner(k : natural; total : out integer) is
    variable v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11,
             v12, v13, v14, v15, v16, v17, v18, v19, v20, v21, v22, v23,
             v24, v25, v26, v27, v28, v29, v30, v31, v32, v33, v34, v35,
             v36, v37, v38, v39, v40, v41, v42, v43, v44, v45, v46, v47 : integer := k;
  begin
    for r in 1 to 3 loop
      wait for 1 ns;
      v0 := v0 + v1 * r;
      v1 := v1 + v2 * r;
      v2 := v2 + v3 * r;
      v3 := v3 + v4 * r;
      v4 := v4 + v5 * r;
      v5 := v5 + v6 * r;
      v6 := v6 + v7 * r;
      v7 := v7 + v8 * r;
      v8 := v8 + v9 * r;
      v9 := v9 + v10 * r;
      v10 := v10 + v11 * r;
      v11 := v11 + v12 * r;
      v12 := v12 + v13 * r;
      v13 := v13 + v14 * r;
      v14 := v14 + v15 * r;
      v15 := v15 + v16 * r;
      v16 := v16 + v17 * r;
      v17 := v17 + v18 * r;
      v18 := v18 + v19 * r;
      v19 := v19 + v20 * r;
      v20 := v20 + v21 * r;
      v21 := v21 + v22 * r;
      v22 := v22 + v23 * r;
      v23 := v23 + v24 * r;
      v24 := v24 + v25 * r;
      v25 := v25 + v26 * r;
      v26 := v26 + v27 * r;
      v27 := v27 + v28 * r;
      v28 := v28 + v29 * r;
      v29 := v29 + v30 * r;
      v30 := v30 + v31 * r;
      v31 := v31 + v32 * r;
      v32 := v32 + v33 * r;
      v33 := v33 + v34 * r;
      v34 := v34 + v35 * r;
      v35 := v35 + v36 * r;
      v36 := v36 + v37 * r;
      v37 := v37 + v38 * r;
      v38 := v38 + v39 * r;
      v39 := v39 + v40 * r;
      v40 := v40 + v41 * r;
      v41 := v41 + v42 * r;
      v42 := v42 + v43 * r;
      v43 := v43 + v44 * r;
      v44 := v44 + v45 * r;
      v45 := v45 + v46 * r;
      v46 := v46 + v47 * r;
      v47 := v47 + v0 * r;
      report "inner " & integer'image(r) & " " & integer'image(v0 mod 1000);
    end loop;
    total := v0 + v47;
    report "inner big " & integer'image(k) & (1 to 65536 => 'z');
  end procedure;
  procedure outer(len : natural) is
    variable big : string(1 to len);
    variable total : integer;
  begin
    wait for 1 ns;
    report "outer " & integer'image(big'length);
    inner(1, total);
    report "not reached " & integer'image(total);
  end procedure;
begin
  process
    variable total : integer;
  begin
    consume((1 to m => 'f'), total);
    report "consumed " & integer'image(total);
    outer(n);
    report "not reached either";
    wait;
  end process;
end;
