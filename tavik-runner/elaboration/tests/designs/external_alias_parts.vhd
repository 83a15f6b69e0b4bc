entity dut is
end entity;

architecture rtl of dut is
  type pair is record
    hi : bit_vector(1 downto 0);
    lo : integer;
  end record;
  signal s : bit_vector(7 downto 0) := x"00";
  alias low_nibble is s(3 downto 0);
  alias bit6 is s(6);
  signal r : pair := ("00", 0);
  alias r_hi is r.hi;
begin
  process
  begin
    wait for 1 ns;
    s(7) <= '1';
    wait for 4 ns;
    s(7) <= '0';
    wait;
  end process;

  process (s)
  begin
    report "dut s=" & to_string(s);
  end process;

  process (r)
  begin
    report "dut r=" & to_string(r.hi) & " " & integer'image(r.lo);
  end process;

  r.lo <= 5 after 3 ns;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  u : entity work.dut;

  b : block
    alias nibble is <<signal .tb.u.low_nibble : bit_vector(3 downto 0)>>;
    alias six is <<signal .tb.u.bit6 : bit>>;
    alias hi is <<signal .tb.u.r_hi : bit_vector(1 downto 0)>>;
  begin
    process
    begin
      wait for 2 ns;
      nibble <= "0110";
      six <= '1';
      hi <= "11";
      wait for 2 ns;
      nibble(0) <= '1';
      wait for 2 ns;
      nibble <= force "1000";
      wait for 1 ns;
      report "forced nibble=" & to_string(nibble);
      nibble <= release;
      wait for 1 ns;
      report "released nibble=" & to_string(nibble);
      wait;
    end process;

    process
    begin
      wait on nibble;
      report "nibble=" & to_string(nibble) & " six=" & bit'image(six) & " hi=" & to_string(hi);
    end process;

    process (six)
    begin
      report "six=" & bit'image(six);
    end process;
  end block;
end architecture;
