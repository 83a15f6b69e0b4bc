entity tb is
end entity tb;

architecture sim of tb is
  type tri is ('Z', '0', '1', 'X');
  type tri_vector is array (natural range <>) of tri;
  function res (v : tri_vector) return tri is
    variable r : tri := 'Z';
  begin
    for i in v'range loop
      if v(i) /= 'Z' then
        if r = 'Z' then
          r := v(i);
        elsif r /= v(i) then
          r := 'X';
        end if;
      end if;
    end loop;
    return r;
  end function res;
  type rtri_vector is array (natural range <>) of res tri;
  signal line : rtri_vector(7 downto 0);
  function img (v : rtri_vector) return string is
    variable s : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      s(k) := tri'image(v(i))(2);
      k := k + 1;
    end loop;
    return s;
  end function img;
begin
  line(7 downto 4) <= "01ZZ";
  line(5 downto 2) <= "ZZ10", "Z1Z0" after 2 ns;
  process
  begin
    line(0) <= '1';
    wait for 1 ns;
    report "line " & img(line) & " ascending slice " & img(line(3 downto 0)) & " res " & tri'image(line(3));
    line <= (others => 'Z');
    wait for 2 ns;
    report "line " & img(line) & " driving " & boolean'image(line'driving);
    wait;
  end process;
end architecture sim;
