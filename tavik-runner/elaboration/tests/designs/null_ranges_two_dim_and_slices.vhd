entity tb is end;
architecture a of tb is
  type mat is array (natural range <>, natural range <>) of integer;
  function total(m : mat) return integer is
    variable s : integer := 0;
  begin
    for i in m'range(1) loop for j in m'range(2) loop s := s + m(i, j); end loop; end loop;
    return s;
  end;
begin
  process
    variable e : mat(0 to 2, 1 to 0);
    variable n : integer_vector(1 to 0);
    variable v : integer_vector(0 to 3) := (1, 2, 3, 4);
  begin
    report "e " & integer'image(e'length(1)) & " " & integer'image(e'length(2)) & " tot " & integer'image(total(e));
    for i in n'range loop report "never"; end loop;
    report "cnt " & integer'image(total(((1, 2), (3, 4))));
    v := v(2 to 3) & v(0 to 1);
    report "v " & integer'image(v(0)) & integer'image(v(1)) & integer'image(v(2)) & integer'image(v(3));
    wait;
  end process;
end;
