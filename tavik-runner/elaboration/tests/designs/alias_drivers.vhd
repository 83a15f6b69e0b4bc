entity tb is
end entity;

architecture sim of tb is
  signal d : bit_vector(7 downto 0);
  alias hi : bit_vector(3 downto 0) is d(7 downto 4);
  alias lo is d(3 downto 0);
  alias r : bit_vector(0 to 7) is d;
  alias lo_r : bit_vector(1 to 4) is lo;
  type pair_t is record
    a : integer;
    b : bit;
  end record;
  signal p : pair_t;
  alias pa is p.a;
  alias pb is p.b;
begin
  drive_hi : process
  begin
    hi <= "1001";
    wait for 1 ns;
    hi(2) <= '1';
    wait;
  end process;

  drive_lo : process
  begin
    lo_r(1) <= '1';
    wait for 2 ns;
    lo(0) <= '1';
    wait;
  end process;

  drive_a : process
  begin
    pa <= 3;
    wait;
  end process;

  drive_b : process
  begin
    pb <= '1';
    wait;
  end process;

  monitor : process
  begin
    wait for 5 ns;
    report "d=" & to_string(d) & " r(0 to 3)=" & to_string(r(0 to 3)) & " p.a=" & integer'image(p.a) &
      " p.b=" & bit'image(p.b);
    wait;
  end process;
end architecture;
