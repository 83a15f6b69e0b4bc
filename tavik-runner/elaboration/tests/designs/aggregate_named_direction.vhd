entity tb is
end entity;
architecture a of tb is
  signal s : bit_vector(1 downto 0);
  constant k : bit_vector(3 downto 0) := (3 => '1', 2 => '1', 1 => '0', 0 => '0');
  function pack(a, b : bit) return bit_vector is
    variable r : bit_vector(1 downto 0);
  begin
    r := (1 => a, 0 => b);
    return r;
  end function;
begin
  process
    variable v : bit_vector(1 downto 0);
    variable u : bit_vector(0 to 1);
    variable x, y : bit;
    variable w : bit_vector(3 downto 0);
  begin
    x := '1'; y := '0';
    v := (1 => x, 0 => y);
    report to_string(v);
    v := (0 => x, 1 => y);
    report to_string(v);
    u := (1 => x, 0 => y);
    report to_string(u);
    v := (1 => '1', 0 => '0');
    report to_string(v);
    w := (3 => x, 2 => x, 1 => y, 0 => y);
    report to_string(w) & " " & to_string(k) & " " & to_string(pack('1', '0'));
    s <= (1 => x, 0 => y);
    wait for 1 ns;
    report to_string(s);
    wait;
  end process;
end architecture;
