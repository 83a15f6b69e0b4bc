entity cell is
  port (d : in integer := 7; q : out integer; line : inout bit; mirror : buffer integer; unused : in bit);
end entity cell;

architecture rtl of cell is
begin
  q <= d + 1;
  mirror <= d * 2;
  line <= '1' after 2 ns;

  reader : process (mirror, line)
  begin
    report "mirror = " & integer'image(mirror) & ", line = " & bit'image(line);
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal q1, q2, m : integer := 0;
  signal wire : bit;
begin
  b : block
    port (x : in integer; y : out integer);
    port map (x => 3, y => q1);
    signal local : integer := 5;
  begin
    y <= x + local;

    inner : process
    begin
      wait for 1 ns;
      report "in block: x = " & integer'image(x);
      wait;
    end process;
  end block b;

  u1 : entity work.cell port map (d => open, q => q2, line => wire, mirror => m, unused => '0');

  checker : process
  begin
    wait for 3 ns;
    report "q1 = " & integer'image(q1) & ", q2 = " & integer'image(q2) & ", m = " & integer'image(m) &
      ", wire = " & bit'image(wire);
    wait;
  end process;
end architecture sim;
